/*
 * Sends a tapped piece flying to the plate and counts arrivals. Activate() lets one tap through;
 * the tap hides the front picture and moves the roll picture alone, and Arrived() finishes the
 * scene once the count reaches kFinishCount. The count is shared by the pieces of an engine, while
 * the sorting orders saved in start() are per piece and let IncrementOrder() undo later changes.
 */
#include "game/rolls/items/roll_part_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/items/plate_script.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "tween/tw.hpp"

namespace {

// Gives an empty reference when the piece has no child of that name.
engine::Ref<engine::SpriteRenderer> ChildRenderer(const engine::SceneObject& piece, std::string_view name) {
  engine::Transform* child = piece.transform().find(name);
  return child == nullptr ? engine::Ref<engine::SpriteRenderer>{}
                          : KWO::RefTo(child->object().get_component<engine::SpriteRenderer>());
}

}  // namespace

int& RollPartScript::count() { return engine::Engine::current().module_state<State>().count; }

void RollPartScript::start() {
  count() = 0;
  if (!m_Roll) m_Roll = ChildRenderer(object(), "roll");
  if (!m_Front) m_Front = ChildRenderer(object(), "front");
  if (!m_Collider) m_Collider = KWO::RefTo(object().get_component<engine::BoxCollider2D>());
  m_RollOrder = m_Roll->sorting_order;
  m_FrontOrder = m_Front->sorting_order;
}

void RollPartScript::DecreaseOrder() {
  m_Roll->sorting_order -= kOrderDrop;
  m_Front->sorting_order -= kOrderDrop;
}

void RollPartScript::IncrementOrder() {
  m_Roll->sorting_order = m_RollOrder;
  m_Front->sorting_order = m_FrontOrder;
  m_Collider->set_enabled(true);
  m_Front->object().set_active(true);
  count() = 0;
}

void RollPartScript::on_pointer_down() {
  if (!isActive || isDown) return;
  isActive = false;
  isDown = true;
  m_Collider->set_enabled(false);
  m_Front->object().set_active(false);
  // The front is hidden now, so the roll takes over its material for the flight.
  m_Roll->set_shared_material(m_Front->shared_material());
  m_Roll->sorting_order += kFlyingRaise;
  KWO::AudioController::PlaySound("fx-1");
  const engine::Vector3 place = RolesController::Instance()->m_PlateScript->GetPosition();
  // The callback captures nothing, because Arrived() is static and uses only the shared count and
  // the controller.
  Rolls::MoveTaggedLinear(m_Roll->transform().ref_as<engine::Transform>(), place, kFlyTime).on_complete([] {
    Arrived();
  });
}

void RollPartScript::Arrived() {
  if (++count() >= kFinishCount) RolesController::Instance()->FinishScene();
}
