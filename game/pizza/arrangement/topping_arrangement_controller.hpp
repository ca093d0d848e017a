#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "game/pizza/arrangement/i_plate_item.hpp"
#include "game/pizza/arrangement/ingredient_type_controller.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/progress/simple_indicator_panel.hpp"

namespace Game::Scripts::Cooking::Controller {

// Lays the selected ingredient out on the plate and shows black silhouettes
// on the pizza where its pieces go; counts the pieces put in place and,
// when none is left, completes the ingredient's icon.
class SpeciesArrangementController : public engine::Script {
 public:
  static constexpr float IngredientToPourHideDuration = 0.6F;
  static constexpr float IngredientToPastHideDuration = 0.5F;
  static constexpr float PlateItemScale = 1.3F;
  static constexpr float PlateSpawnDuration = 0.8F;
  static constexpr const char* CheeseHolderName = "On plate cheese sprite holder";

  // One object of an ingredient's plate: a plate item, or a holder without one.
  struct PlateObject {
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Component> item;

    Interface::IPlateItem* PlateItem() const;
  };
  using PlateObjects = std::vector<PlateObject>;

  engine::Color ingredientTargetColor{0, 0, 0, 1};
  engine::Ref<Pizza::PizzasManager> pizzasManager;
  // Inactive scene objects copied for each plate; their references to other
  // scene objects (the pour plate's grater) carry over to the copies.
  engine::Ref<engine::SceneObject> plateItemPrefab;
  engine::Ref<engine::SceneObject> plateItemToPourPrefab;
  engine::Ref<engine::Transform> ingredientToPourPosition;
  engine::Ref<engine::Transform> ingredientOutPosition;
  engine::Ref<engine::Transform> spawnPlatePos;
  engine::Ref<SimpleIndicatorPanel> indicatorPanel;
  std::vector<engine::Ref<engine::Transform>> platePoints;

  // Fetched from the pizzas manager on first use.
  Pizza::PizzaManager* PizzaManager();
  int IngredientManagersLength() const { return _ingredientManagersLength; }
  const PlateObjects* PlateObjectsOf(IngredientType::IngredientName name) const;

  void awake() override { SpawnAllIngredients(); }
  void on_enable() override;
  void on_disable() override;

  void SpawnAllIngredients();
  // Ignored for the icon selected before; else the last ingredient is put
  // away and this one laid out at the next tween update.
  void IngredientTypeSelected(IngredientTypeController& icon);
  void PastIngredientsOnPlate();
  void PrepareIndicator(Pizza::EIngredientControllerType type);
  void DestroyLast();
  void InstantiateItemToPast(Pizza::IngredientManager& piece, int platePoint, PlateObjects& objects);
  void InstantiateItemToPour(Pizza::IngredientManager& piece, PlateObjects& objects);
  void IngredientToPastCallback(Pizza::IngredientManager& piece);
  void IngredientSetCallback();
  // The first shown plate object of the selected ingredient, or none.
  engine::SceneObject* GetAnyItem() const;

 private:
  PlateObjects SpawnIngredient(Pizza::PizzaManager& pizza, IngredientType::IngredientName name);
  void Select(IngredientTypeController& icon);
  void OnPouredSet(const engine::Ref<Pizza::IngredientManager>& piece, const engine::Ref<engine::SceneObject>& plate);
  PlateObjects* SelectedObjects();
  IngredientType::IngredientName SelectedName() const;

  engine::Ref<IngredientTypeController> _ingredientController;
  engine::Ref<IngredientTypeController> _ingredientControllerPrev;
  int _ingredientManagersLength = 0;
  engine::Ref<Pizza::PizzaManager> _pizzaManager;
  std::map<IngredientType::IngredientName, PlateObjects> _itemsTypesPool;
};

}  // namespace Game::Scripts::Cooking::Controller
