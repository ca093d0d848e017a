/*
 * Extends the drag-and-drop tool so that dragging the boat paints sauce. Each drag step passes the
 * spout's position to the draw controller, whose Draw event comes back as progress for the
 * indicator panel and whose DrawComplete event hides the panel and sends the boat back. The drag
 * overrides call the base first and then read the drag state it leaves. InitiateDrawing has to run
 * before painting, as it gives the draw controller its sauce sprite.
 */
#include "game/pizza/tools/gravy_boat_controller.hpp"

#include "engine/core/scene_object.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "skeleton/animation_state.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Cooking::Controller {

namespace {

constexpr float kPanelFillSpeed = 80.0F;

}  // namespace

engine::Delegate<void(float)> GravyBoatController::DrawHandler() {
  return engine::Delegate<void(float)>::member(this, &GravyBoatController::DrawControllerOnDraw,
                                               life_token());
}

engine::Delegate<void()> GravyBoatController::CompleteHandler() {
  return engine::Delegate<void()>::member(this, &GravyBoatController::OnDrawComplete, life_token());
}

// Unlike the knife, the boat keeps the base class's wiring and adds its own, so on_disable has to
// undo both.
void GravyBoatController::on_enable() {
  SimpleDragNDrop::on_enable();
  if (!drawController) return;
  drawController->DrawComplete.add(CompleteHandler());
  drawController->Draw.add(DrawHandler());
}

void GravyBoatController::on_disable() {
  SimpleDragNDrop::on_disable();
  if (!drawController) return;
  drawController->DrawComplete.remove(CompleteHandler());
  drawController->Draw.remove(DrawHandler());
}

void GravyBoatController::InitiateDrawing(const ::Pizza& pizza) {
  // The sprite is loaded before the controller is activated, so no drawing starts without its
  // data.
  drawController->InitiateDrawData(pizza.dought.sauceSprite);
  drawController->SetActive(true);
  if (!indicatorPanel) return;
  indicatorPanel->Restore();
  indicatorPanel->SetIndicatorFillSpeed(kPanelFillSpeed);
  // The bar's maximum is the percentage that counts as success, not 100: if 80 were enough, the
  // bar would be full at 80.
  indicatorPanel->SetIndicatorMaxValue(drawController->PercentToSuccess());
  indicatorPanel->SetPanelVisible(true);
}

void GravyBoatController::OnDragStart() {
  SimpleDragNDrop::OnDragStart();
  // The base call decides whether a drag begins; if it refuses, the boat neither tilts nor pours.
  if (!isActive || !IsDragging) return;
  WorkStateRotate(true);
  StartSauceAnim();
}

void GravyBoatController::OnDrag(engine::Vector2 point) {
  SimpleDragNDrop::OnDrag(point);
  if (!isActive || !IsDragging || !drawController || !drawPoint) return;
  // Read after the base has handled the movement, so the sauce lands under the spout's new place.
  // The spout is used rather than the touch point, as the two can be apart.
  const engine::Vector3 spout = drawPoint->position();
  drawController->DrawPosition({spout.x, spout.y});
}

void GravyBoatController::OnDragEnd() {
  // Saved first because the base call ends the drag; read afterwards, the flag could no longer
  // tell a real release from a call without a drag.
  const bool wasDragging = IsDragging;
  SimpleDragNDrop::OnDragEnd();
  if (!wasDragging) return;
  WorkStateRotate(false);
  StopAnim();
}

void GravyBoatController::WorkStateRotate(bool workState) {
  if (!_movableObject) return;
  const engine::Vector3 euler = Movable().euler_angles();
  // Only z changes between the pouring and resting tilt; x and y keep their current values.
  engine::tw::rotate(MovableRef(), {euler.x, euler.y, workState ? GravyBoatWorkZ : GravyBoatRestZ},
                     GravyBoatRotateSpeed);
}

void GravyBoatController::PlaySauce(const char* first, const char* then) {
  if (!sauceAnimation || !sauceAnimation->state()) return;
  engine::skeleton::AnimationState& state = *sauceAnimation->state();
  // The first clip plays once and the second is queued behind it on the same track, looping until
  // the next call replaces it.
  state.set_animation(0, first, false);
  state.add_animation(0, then, true, 0.0F);
}

void GravyBoatController::StartSauceAnim() {
  PlaySauce("1", "idle");
}

void GravyBoatController::StopAnim() {
  PlaySauce("2", "0");
}

void GravyBoatController::DrawControllerOnDraw(float progress) {
  if (indicatorPanel) indicatorPanel->SetIndicatorProgress(progress);
}

void GravyBoatController::OnDrawComplete() {
  if (indicatorPanel) indicatorPanel->SetPanelVisible(false);
  // Levels the boat and sends it back on completion, even if it is still held and tilted at that
  // moment.
  RestoreRotation();
  OnRestorePosition();
}

void GravyBoatController::MoveGravyBoatOut() {
  if (!_movableObject || !outPosition) return;
  // Held by reference and tested in the callback, since the boat may be destroyed during the move.
  // It is hidden only on arrival, so the child sees it leave.
  const engine::Ref<engine::SceneObject> boat = _movableObject;
  Vorlo::QVirtual::DoMove(MovableRef(), outPosition->position(), GravyBoatMoveDuration, false)
      .on_complete([boat] {
        if (boat) boat->set_active(false);
      });
}

void GravyBoatController::HideDrawSauce() {
  if (drawController) drawController->HideSauce();
}

}  // namespace Game::Scripts::Cooking::Controller
