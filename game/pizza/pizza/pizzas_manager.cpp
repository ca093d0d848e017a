/*
 * Finds the template whose PizzaManager carries the name PrefsHelper returns, instantiates it and
 * keeps a ref to the copy, so later calls skip the search until that copy is gone.
 */
#include "game/pizza/pizza/pizzas_manager.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "game/pizza/data/prefs_helper.hpp"

namespace Game::Scripts::Pizza {

PizzaManager* PizzasManager::GetPizzaToCook() {
  if (_pizzaManager) return _pizzaManager.get();
  const PizzaType::PizzaName chosen = PrefsHelper::GetPizzaNameToCook();
  for (const auto& pizzaTemplate : pizzas) {
    // Reads the name from the template's own root, so a mismatch costs no instantiation; null or
    // incomplete entries are passed over.
    const engine::SceneObject* root = pizzaTemplate ? pizzaTemplate->root() : nullptr;
    const PizzaManager* manager = root ? root->get_component<PizzaManager>() : nullptr;
    if (manager && manager->pizzaName == chosen) return CreatePizza(pizzaTemplate);
  }
  return nullptr;
}

PizzaManager* PizzasManager::CreatePizza(const std::shared_ptr<engine::Template>& pizzaTemplate) {
  const engine::Quaternion noRotation = engine::Quaternion::identity();
  // Without a respawnPosition no parent is passed and the copy is placed at zero.
  engine::SceneObject* copy =
      respawnPosition ? engine::instantiate(pizzaTemplate, respawnPosition->position(), noRotation, *respawnPosition)
                      : engine::instantiate(pizzaTemplate, engine::Vector3::zero(), noRotation);
  auto* manager = copy ? copy->get_component<PizzaManager>() : nullptr;
  if (manager) _pizzaManager = manager->ref_as<PizzaManager>();
  return manager;
}

}  // namespace Game::Scripts::Pizza
