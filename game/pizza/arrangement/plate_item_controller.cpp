/*
 * Turns the shared drag and drop into the placing of one piece: Prepare makes the piece itself the
 * drop target, and a successful drop plays a sound before IngredientSet reports it.
 */
#include "game/pizza/arrangement/plate_item_controller.hpp"

namespace Game::Scripts::Cooking::Controller {

void PlateItemController::on_enable() {
  SimpleDragNDrop::on_enable();
  _successListener = DragSuccessComplete.add_listener([this] { OnDragSuccessComplete(); });
}

void PlateItemController::on_disable() {
  SimpleDragNDrop::on_disable();
  DragSuccessComplete.remove_listener(_successListener);
}

void PlateItemController::OnDragSuccessComplete() {
  if (soundHelper) soundHelper->PlaySound(false);
  IngredientSet.raise();
}

void PlateItemController::Prepare(Pizza::IngredientManager& piece, Pizza::PizzaManager& /*pizza*/) {
  SetMovableSprite(piece.GetOnPizzaSprite());
  SetTargetObject(piece.object().ref());
  if (_movableSpriteRenderer) _movableSpriteRenderer->transform().set_local_scale(piece.transform().local_scale());
}

void PlateItemController::CheckDragStart() {
  SimpleDragNDrop::CheckDragStart();
  // Failed drops alone raise the count, so the first drag passes without the effect; after two
  // failures the next drag passes 2.
  if (_triesToSet > 0) ScaleEffect(_targetObject, _triesToSet);
}

void PlateItemController::CheckDragEnd(bool success) {
  SimpleDragNDrop::CheckDragEnd(success);
  if (!success) ++_triesToSet;
}

}  // namespace Game::Scripts::Cooking::Controller
