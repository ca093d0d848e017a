#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/arrangement/i_plate_item.hpp"
#include "game/pizza/brush/ingredient_draw_controller.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"
#include "game/pizza/progress/i_indicator_controller.hpp"
#include "game/pizza/tools/grease_controller.hpp"

namespace Game::Scripts::Cooking::Controller {

// The plate of a grated topping: moved over the pizza it runs the grater and
// stamps shreds onto the pizza's topping sheet, layer after layer; after the
// last layer it ends its drag as a success and reports the topping set.
class PlateItemToPourController : public Helpers::SimpleDragNDrop,
                                  public Interface::IPlateItem,
                                  public IIndicatorController {
 public:
  engine::Event<> IngredientSet;
  engine::Event<float> IncrementIndicatorProgress;
  engine::Event<float> SetIndicatorProgress;
  engine::Event<bool> SetIndicatorVisible;
  engine::Event<float> SetIndicatorMaxValue;

  engine::Ref<IngredientDrawController> brushController;
  engine::Ref<GreaseController> greaseController;
  engine::Ref<engine::Transform> drawPoint;

  int LayersToDraw() const { return layersToDraw; }
  float TotalDrawProgress() const { return _totalDrawProgress; }

  void on_enable() override;
  void on_disable() override;
  void AddIngredientSet(Handler handler) override { IngredientSet.add(std::move(handler)); }
  void RemoveIngredientSet(const Handler& handler) override { IngredientSet.remove(handler); }
  // Only for a poured piece: the first time it takes the piece's picture,
  // the pizza as target and the grater's cheese; the brush takes the piece's
  // brush and the pizza's topping sheet while it is not ready; then the
  // panel learns its maximum, progress and visibility.
  void Prepare(Pizza::IngredientManager& piece, Pizza::PizzaManager& pizza) override;
  IIndicatorController* GetIndicatorController() override { return this; }
  void OnDrag(engine::Vector2 point) override;
  void CheckDragEnd(bool success) override;

  void AddIncrementIndicatorProgress(FloatHandler handler) override { IncrementIndicatorProgress.add(std::move(handler)); }
  void RemoveIncrementIndicatorProgress(const FloatHandler& handler) override {
    IncrementIndicatorProgress.remove(handler);
  }
  void AddSetIndicatorProgress(FloatHandler handler) override { SetIndicatorProgress.add(std::move(handler)); }
  void RemoveSetIndicatorProgress(const FloatHandler& handler) override { SetIndicatorProgress.remove(handler); }
  void AddSetIndicatorVisible(BoolHandler handler) override { SetIndicatorVisible.add(std::move(handler)); }
  void RemoveSetIndicatorVisible(const BoolHandler& handler) override { SetIndicatorVisible.remove(handler); }
  void AddSetIndicatorMaxValue(FloatHandler handler) override { SetIndicatorMaxValue.add(std::move(handler)); }
  void RemoveSetIndicatorMaxValue(const FloatHandler& handler) override { SetIndicatorMaxValue.remove(handler); }

 private:
  void SubscribeBrush(bool subscribe);
  void BrushControllerOnDraw(float percent);
  void OnBrushComplete();
  void SetGrating(bool grating);

  int layersToDraw = 1;
  engine::Ref<Pizza::PizzaManager> _pizzaManager;
  bool _isPrepared = false;
  float _totalDrawProgress = 0.0F;
};

}  // namespace Game::Scripts::Cooking::Controller
