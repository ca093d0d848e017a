/*
 * Takes the paddle through two tasks, chosen by a pair of flags: stirring in the plate, then
 * spreading over the nori. The pointer handlers move the paddle, while update() judges each frame
 * by the tip, m_Target, and not by the pointer. Stirring ends when its own summed time is full;
 * spreading ends when a finish event subscribed to in start() arrives. Each ending sends the
 * paddle home and tells RolesController to take the next step.
 */
#include "game/rolls/items/kitchen_van_script.hpp"

#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/rolls/data/pointer_world.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/items/rice_manager.hpp"
#include "game/rolls/painting/painting_rice.hpp"
#include "game/rolls/path/path_follower.hpp"
#include "game/rolls/path/waypoint_pro_extensions.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

namespace {

constexpr std::string_view kSpreadSound = "fx-14";

const char* Text(bool value) { return value ? "True" : "False"; }

void StopSpreadSound() { KWO::Audio::AudioControllerBase::StopSound(kSpreadSound); }

void StopSpreadSoundAndFollowing(engine::Transform& paddle) {
  StopSpreadSound();
  WaypointProExtensions::StopFollowing(paddle);
}

}  // namespace

void KitchenVanScript::start() {
  const engine::Vector3 euler = transform().euler_angles();
  startRotation = {Rolls::WrappedDegrees(euler.x), Rolls::WrappedDegrees(euler.y), Rolls::WrappedDegrees(euler.z)};
  m_StartPosition = transform().position();
  m_StartSortingOrder = spriteRenderer->sorting_order;
  PaintingRice::OnFinished().add(
      engine::Delegate<void()>::member(this, &KitchenVanScript::OnEndHardMode, life_token()));
  Tq7::PathFollower::OnFinished().add(engine::Delegate<void()>::member(this, &KitchenVanScript::OnEnd, life_token()));
}

// Clearing isDown is what lets the first press count, because the field starts out true and
// on_pointer_down() begins a hold only while it is false.
void KitchenVanScript::Activate(bool isSecond) {
  RiceManager::Instance()->InitMixingHardMode(m_Target);
  isDown = false;
  engine::log_info(std::string("1 ") + Text(isActiveRiceInPlate) + " || " + Text(isActiveRiceOnNori));
  if (!isSecond) {
    isActiveRiceInPlate = true;
    if (Rolls::IsTutorial()) PlayHint(Rolls::HintCircle(m_PlatePosition->position(), kHintRadius), kStirHintTime);
    return;
  }
  isActiveRiceInPlate = false;
  isActiveRiceOnNori = true;
  // TipInPainter() tests against this copy, so the painter has to be in its final place before the
  // second activation.
  m_PaintingRiceBounds = m_PaintingRice->GetBounds();
  if (!Rolls::IsTutorial()) return;
  engine::Random& random = object().engine().random();
  const engine::Vector3 c = m_PaintingRice->transform().position();
  std::vector<engine::Vector3> path;
  // Six points zigzag around the painter's centre at one height: with the centre at x = 0 they lie
  // near -0.8, 0.8, -0.8 and so on, each shifted by up to 0.1.
  for (int i = 0; i < 6; ++i) {
    path.push_back({c.x + (i % 2 == 0 ? -kHintRadius : kHintRadius) + random.range(-kHintJitter, kHintJitter), c.y, c.z});
  }
  PlayHint(std::move(path), kSpreadHintTime);
}

void KitchenVanScript::PlayHint(std::vector<engine::Vector3> path, float time) {
  const engine::Vector3 at = transform().position();
  // Copied before the path is moved into the second hint step; the path must hold at least one
  // point.
  const engine::Vector3 last = path.back();
  Rolls::PlayHint({Rolls::HintStep(Tutorial::FingerAnimations::Tap_Down, at),
                   Rolls::HintPath(Tutorial::FingerAnimations::None, at, std::move(path), time),
                   Rolls::HintStep(Tutorial::FingerAnimations::Tap_Up, last)});
}

void KitchenVanScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !(isActiveRiceInPlate || isActiveRiceOnNori)) return;
  // The turn and the automatic drawing start once per hold, not again on a repeated press.
  if (!isDown) {
    isDown = true;
    Rolls::Tagged(engine::tw::rotate(transform().ref_as<engine::Transform>(), {0, kHeldTurnY, 0}, kTurnTime));
    if (isActiveRiceOnNori) m_PaintingRice->AutoDraw(m_Target->object().ref(), 0);
  }
  Rolls::StopHint();
  spriteRenderer->sorting_order = kHeldOrder;
}

void KitchenVanScript::on_pointer_drag() {
  if (KWO::PauseManager::pauseState() || !(isActiveRiceInPlate || isActiveRiceOnNori)) return;
  engine::log_info("True(isActiveRiceInPlate || isActiveRiceOnNori)");
  // A short tween is started towards the pointer, so the paddle trails it slightly instead of
  // jumping.
  if (isDown) Rolls::MoveTagged(transform().ref_as<engine::Transform>(), Rolls::PointerWorld(), kDragTime);
}

// Letting go does not lose stirring progress, since m_NowTime is kept: a hold of 3 seconds near
// the plate and a later one of 4 together fill the 7.
void KitchenVanScript::on_pointer_up() {
  if (isActiveRiceInPlate) {
    isDown = false;
    StopSpreadSoundAndFollowing(transform());
    GoBack();
    RiceManager::Instance()->StopMixing();
  } else if (isActiveRiceOnNori) {
    // For the second task home is what StartDragPos() returns, no longer the position recorded by
    // start(). It must be set before GoBack(), which reads it.
    m_StartPosition = StartDragPos();
    isDown = false;
    StopSpreadSoundAndFollowing(transform());
    isFX = false;
    GoBack();
    m_PaintingRice->StopAutoDraw();
  }
}

void KitchenVanScript::update() {
  if (isActiveRiceInPlate && isDown) Stir();
  if (isActiveRiceOnNori) Spread();
}

void KitchenVanScript::Stir() {
  const engine::Vector3 plate = m_PlatePosition->position();
  const engine::Vector3 tip = m_Target->position();
  if (std::hypot(plate.x - tip.x, plate.y - tip.y) >= kStirRange) {
    RiceManager::Instance()->StopMixing();
    return;
  }
  isRotation = true;
  if (m_NowTime < m_FinishTime) {
    m_NowTime += object().engine().time().delta_time();
    // 3.5 seconds of stirring give 0.5. The last step can push the fraction slightly above 1, and
    // the frame after it finishes the task.
    RiceManager::Instance()->MixingHardMode(m_NowTime / m_FinishTime);
    return;
  }
  StirringDone();
}

// Clearing isActiveRiceInPlate keeps update() from finishing twice. The nori step starts at once
// and does not wait for the paddle to get home.
void KitchenVanScript::StirringDone() {
  isActiveRiceInPlate = false;
  isDown = false;
  StopSpreadSoundAndFollowing(transform());
  GoBackAndThen(nullptr);
  RiceManager::Instance()->StopMixing();
  RolesController::Instance()->TakeNori();
}

// Extents are half sizes and the border is outside: around (0, 0) with extents (2, 1), a tip at
// (1.9, 0.9) is in and one at (2, 0) is out.
bool KitchenVanScript::TipInPainter() const {
  const engine::Vector3 tip = m_Target->position();
  const engine::Bounds& b = m_PaintingRiceBounds;
  return std::abs(tip.x - b.center.x) < b.extents.x && std::abs(tip.y - b.center.y) < b.extents.y;
}

// isFX remembers that the sound was started, so it is played on entering the area and stopped on
// leaving, not once per frame.
void KitchenVanScript::Spread() {
  if (TipInPainter()) {
    if (!isFX) KWO::AudioController::PlaySound(kSpreadSound, KWO::StreamGroup::FX, 1, true);
    isFX = true;
  } else if (isFX) {
    StopSpreadSound();
    isFX = false;
  }
}

void KitchenVanScript::OnEndHardMode() {
  // Cleared first, so that update() no longer calls Spread() and starts the sound again.
  isActiveRiceOnNori = false;
  m_StartPosition = StartDragPos();
  StopSpreadSound();
  isFX = false;
  GoBackAndThen(&RolesController::TakeFish);
}

void KitchenVanScript::OnEnd() {
  isActiveRiceInPlate = false;
  m_StartPosition = StartDragPos();
  StopSpreadSoundAndFollowing(transform());
  GoBackAndThen(&RolesController::TakeFish);
}

// The turn takes 0.5 and the move 1, so the end of the returned move tween means that both are
// done.
engine::tw::Tween KitchenVanScript::GoBack() {
  const engine::Ref<engine::Transform> self = transform().ref_as<engine::Transform>();
  Rolls::Tagged(engine::tw::rotate(self, startRotation, kTurnTime));
  return Rolls::MoveTagged(self, m_StartPosition, kBackTime);
}

void KitchenVanScript::GoBackAndThen(Step then) {
  GoBack().on_complete([paddle = ref_as<KitchenVanScript>(), then] {
    if (!paddle) return;
    paddle->spriteRenderer->sorting_order = paddle->m_StartSortingOrder;
    if (then != nullptr) (RolesController::Instance().get()->*then)();
  });
}
