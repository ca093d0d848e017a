/*
 * Lets a plate pour its topping while it is dragged. Each active drag step stamps with the brush
 * at drawPoint and switches the grater by the plate's distance from the pizza. The brush answers
 * through two events: Draw moves the indicator, and DrawComplete closes a layer, then sets up the
 * next sheet or ends the drag. Indicator listeners must be attached before a Prepare call to
 * receive the values it raises.
 */
#include "game/pizza/arrangement/plate_item_to_pour_controller.hpp"

#include "engine/core/scene_object.hpp"

namespace Game::Scripts::Cooking::Controller {

void PlateItemToPourController::on_enable() {
  SimpleDragNDrop::on_enable();
  SubscribeBrush(true);
}

void PlateItemToPourController::on_disable() {
  SimpleDragNDrop::on_disable();
  SubscribeBrush(false);
}

void PlateItemToPourController::SubscribeBrush(bool subscribe) {
  if (!brushController) return;
  // Both directions build the same delegates, because removal has to match what was added.
  const auto complete =
      engine::Delegate<void()>::member(this, &PlateItemToPourController::OnBrushComplete, life_token());
  const auto draw =
      engine::Delegate<void(float)>::member(this, &PlateItemToPourController::BrushControllerOnDraw, life_token());
  if (subscribe) {
    brushController->DrawComplete.add(complete);
    brushController->Draw.add(draw);
  } else {
    brushController->DrawComplete.remove(complete);
    brushController->Draw.remove(draw);
  }
}

void PlateItemToPourController::Prepare(Pizza::IngredientManager& piece, Pizza::PizzaManager& pizza) {
  _pizzaManager = pizza.ref_as<Pizza::PizzaManager>();
  auto* poured = dynamic_cast<Pizza::IngredientManagerToPour*>(&piece);
  if (poured == nullptr) return;
  // The later call, made when the ingredient is selected, skips this block but can still raise the
  // indicator values below.
  if (!_isPrepared) {
    _isPrepared = true;
    SetMovableSprite(poured->GetOnPizzaSprite());
    SetTargetObject(pizza.object().ref());
    if (greaseController) greaseController->PrepareGrease(poured->IngredientName());
  }
  const engine::Ref<engine::SpriteRenderer>& sheet = pizza.PizzaDoughIngredientSprite();
  if (!brushController || !sheet || !sheet->sprite) return;
  if (!brushController->IsReady()) {
    layersToDraw = poured->LayersToDraw();
    brushController->SetBrush(poured->IngredientBrush());
    brushController->SetSheet(sheet);
    brushController->SetSheetActive(true);
  }
  // The maximum is in units of the brush's success share: a share of 0.8 and 3 layers give 2.4.
  // With one layer done and 0.1 of the next drawn, the progress is 0.9.
  SetIndicatorMaxValue.raise(brushController->PercentToSuccess() * static_cast<float>(poured->LayersToDraw()));
  SetIndicatorProgress.raise(_totalDrawProgress + brushController->TotalDrawPercent());
  SetIndicatorVisible.raise(true);
}

void PlateItemToPourController::OnDrag(engine::Vector2 point) {
  SimpleDragNDrop::OnDrag(point);
  if (!isActive || !IsDragging) return;
  if (brushController && drawPoint) {
    const engine::Vector3 at = drawPoint->position();
    brushController->DrawPosition({at.x, at.y});
  }
  if (!_pizzaManager || !_movableObject || !greaseController) return;
  const engine::Vector3 plate = Movable().position();
  const engine::Vector3 pizza = _pizzaManager->transform().position();
  const float distance = engine::Vector2::distance({plate.x, plate.y}, {pizza.x, pizza.y});
  // A plate exactly at the limit leaves the grater as it is; inside the limit, a running grater is
  // not started again.
  if (!greaseController->IsGreasing() && distance < _distanceToSuccessDrop) {
    SetGrating(true);
  } else if (distance > _distanceToSuccessDrop) {
    SetGrating(false);
  }
}

void PlateItemToPourController::CheckDragEnd(bool success) {
  SimpleDragNDrop::CheckDragEnd(success);
  SetGrating(false);
}

void PlateItemToPourController::SetGrating(bool grating) {
  if (greaseController) greaseController->SetGreaseActive(grating);
}

void PlateItemToPourController::BrushControllerOnDraw(float percent) {
  SetIndicatorProgress.raise(_totalDrawProgress + percent);
}

// Starting from 2 layers, the first completion leaves 1, banks its share and sets the sheet again;
// the second leaves 0 and forces the drag to end as a success before reporting.
void PlateItemToPourController::OnBrushComplete() {
  --layersToDraw;
  if (brushController) _totalDrawProgress += brushController->PercentToSuccess();
  if (layersToDraw > 0) {
    if (brushController && _pizzaManager) {
      brushController->SetSheet(_pizzaManager->PizzaDoughIngredientSprite());
      brushController->SetSheetActive(true);
    }
    return;
  }
  SetIndicatorVisible.raise(false);
  SetActive(false);
  ForceDragEnd(true);
  IngredientSet.raise();
}

}  // namespace Game::Scripts::Cooking::Controller
