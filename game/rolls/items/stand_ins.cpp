/*
 * Reduces each step to a single press that moves the controller on. Arm() opens the step and its
 * collider, and Take() lets one press through and closes both, so a handler advances the chain
 * once for each arming. KitchenVanScript serves two steps and remembers in `spreading` which one
 * it was armed for.
 */
#include "game/rolls/items/stand_ins.hpp"

#include "engine/physics2d/box_collider_2d.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace {

// An object without a box collider is left as it is.
void SetCollider(engine::SceneObject& object, bool on) {
  if (auto* collider = object.get_component<engine::BoxCollider2D>()) collider->set_enabled(on);
}

}  // namespace

void StandInStep::Arm(engine::SceneObject& object) {
  armed_ = true;
  SetCollider(object, true);
}

bool StandInStep::Take(engine::SceneObject& object) {
  // A press during a pause is refused but leaves the step armed for a later one.
  if (KWO::PauseManager::pauseState() || !armed_) return false;
  armed_ = false;
  SetCollider(object, false);
  return true;
}

void RiceManager::StartMixing(engine::Ref<engine::Transform> /*target*/, float /*time*/) { isActive = true; }

void SauceScript::on_pointer_down() {
  if (step.Take(object())) RolesController::Instance()->KitchenVan();
}

void KitchenVanScript::Activate(bool onNori) {
  spreading = onNori;
  step.Arm(object());
}

void KitchenVanScript::on_pointer_down() {
  if (!step.Take(object())) return;
  if (spreading) {
    RolesController::Instance()->TakeFish();
  } else {
    RolesController::Instance()->TakeNori();
  }
}

void RiceInPlateScript::on_pointer_down() {
  if (step.Take(object())) RolesController::Instance()->KitchenVanOnNori();
}

void Roles::KnifeScript::on_pointer_down() {
  if (step.Take(object())) RolesController::Instance()->MoveRolesToPlate();
}

void PlateScript::on_pointer_down() {
  if (step.Take(object())) RolesController::Instance()->FinishScene();
}
