#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/template_asset.hpp"
#include "game/pizza/pizza/pizza_manager.hpp"

namespace Game::Scripts::Pizza {

// Creates the kitchen's one pizza from the template of the chosen pizza and
// hands the same instance to every caller while it lives.
class PizzasManager : public engine::Script {
 public:
  // One template per pizza, each carrying a PizzaManager on its root.
  std::vector<std::shared_ptr<engine::Template>> pizzas;
  // Where the instance is placed and under which it is parented.
  engine::Ref<engine::Transform> respawnPosition;

  // The cached instance while it lives; else a copy of the first template of
  // the chosen pizza, or none when no template matches (nothing cached).
  // The chosen pizza's out-of-range error passes through.
  PizzaManager* GetPizzaToCook();

 private:
  PizzaManager* CreatePizza(const std::shared_ptr<engine::Template>& pizzaTemplate);

  engine::Ref<PizzaManager> _pizzaManager;
};

}  // namespace Game::Scripts::Pizza
