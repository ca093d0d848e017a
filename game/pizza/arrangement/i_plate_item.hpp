#pragma once

#include "engine/core/delegate.hpp"
#include "game/pizza/pizza/ingredient_manager.hpp"
#include "game/pizza/pizza/pizza_manager.hpp"
#include "game/pizza/progress/i_indicator_controller.hpp"

namespace Game::Scripts::Cooking::Interface {

// What the arrangement asks of a plate item: to be prepared for its piece and
// to tell when it has been put in place.
class IPlateItem {
 public:
  using Handler = engine::Delegate<void()>;

  virtual ~IPlateItem() = default;
  virtual void AddIngredientSet(Handler handler) = 0;
  virtual void RemoveIngredientSet(const Handler& handler) = 0;
  virtual void Prepare(Pizza::IngredientManager& piece, Pizza::PizzaManager& pizza) = 0;
  // The item's progress source, or none.
  virtual IIndicatorController* GetIndicatorController() = 0;
};

}  // namespace Game::Scripts::Cooking::Interface
