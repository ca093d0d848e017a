/*
 * Takes a whole vegetable from the tap to the board. The controller's events release and lock it;
 * a tap locks the whole set through the controller, then the vegetable flies to the board, hands
 * itself over for cutting and starts waiting to show the next hint.
 */
#include "game/burrito/slicing/vegetable_script.hpp"

#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/events/callback.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr float kHideTime = 0.3F;
constexpr float kFlightTime = 0.8F;
constexpr double kHintAfter = 5;

}  // namespace

void VegetableScript::awake() {
  if (!m_Collider) m_Collider = KWO::RefTo(object().get_component<engine::Collider2D>());
  if (!m_Renderer) m_Renderer = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
}

void VegetableScript::on_enable() {
  SlicingVegetablesController::ActivateVegetables() += KWO::Bind(this, &VegetableScript::Release);
  SlicingVegetablesController::DisableVegetables() += KWO::Bind(this, &VegetableScript::Lock);
}

void VegetableScript::on_disable() {
  SlicingVegetablesController::ActivateVegetables() -= KWO::Bind(this, &VegetableScript::Release);
  SlicingVegetablesController::DisableVegetables() -= KWO::Bind(this, &VegetableScript::Lock);
}

void VegetableScript::Lock() {
  isActive = false;
  stop_all_routines();
}

void VegetableScript::Hide() {
  // Only the scale changes, so the object stays enabled and its waiting hint goes on.
  engine::tw::scale(transform().ref_as<engine::Transform>(), 0.0F, kHideTime).link(ref_as<VegetableScript>());
}

void VegetableScript::on_pointer_down() {
  if (!isActive) return;
  // This reaches Lock on the tapped vegetable too, so a second tap during the flight returns at
  // the check above.
  SlicingVegetablesController::Instance()->Disable();
  // Release also sets isActive on vegetables already cut; with the collider off they cannot be
  // tapped again.
  if (m_Collider) m_Collider->set_enabled(false);
  KWO::AudioController::PlaySound("FlightOfVegetables", KWO::StreamGroup::FX);
  if (fingerController) fingerController->RemoveIndexByTransform(transform().ref_as<engine::Transform>());
  const engine::Vector2 board = SlicingVegetablesController::Instance()->GetBoardPosition();
  engine::tw::move(transform().ref_as<engine::Transform>(), {board.x, board.y, 0}, kFlightTime)
      .link(ref_as<VegetableScript>())
      .on_complete([this] { Arrived(); });
}

void VegetableScript::Arrived() {
  SlicingVegetablesController::Instance()->StartKnifePart(ref_as<VegetableScript>());
  start_routine(engine::routine(ShowFinger()));
}

engine::Coroutine VegetableScript::ShowFinger() {
  // The wait outlasts the turn: 2 s of cutting, up to 0.2 s of delay and a flight of 1 s by
  // default make at most 3.2 s, so the next vegetables are already released when the finger
  // appears.
  co_yield engine::wait_seconds(kHintAfter);
  if (!fingerController) co_return;
  fingerController->HideFinger();
  fingerController->ShowFinger();
}

}  // namespace Cooking
