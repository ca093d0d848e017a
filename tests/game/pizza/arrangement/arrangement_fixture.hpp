/*
 * Builds a small pizza kitchen for the arrangement tests: one pizza from the TestPizza template,
 * an icon panel and an arrangement, the last two wired to the same PizzasManager. The constructor
 * readies the pizza and its topping sheet, and MakeKitchen later adds the panel and the
 * arrangement. The lookups Icon, Plates and PourPlate go through types_ and species_, which stay
 * null until MakeKitchen has run. The raw pointers do not own anything; the objects are created
 * through engine_.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/pizza/arrangement/ingredients_type_manager.hpp"
#include "game/pizza/arrangement/plate_item_controller.hpp"
#include "game/pizza/arrangement/plate_item_to_pour_controller.hpp"
#include "game/pizza/arrangement/topping_arrangement_controller.hpp"
#include "game/pizza/drag/drag_fixture.hpp"
#include "game/pizza/paint/paint_fixture.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/shell/tutorials/finger_fixture.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"

namespace pizza_testing {

using Game::Scripts::Cooking::IngredientsTypeManager;
using Game::Scripts::Cooking::Controller::IngredientTypeController;
using Game::Scripts::Cooking::Controller::PlateItemController;
using Game::Scripts::Cooking::Controller::PlateItemToPourController;
using Game::Scripts::Cooking::Controller::SpeciesArrangementController;
using Game::Scripts::Pizza::IngredientManager;
using Game::Scripts::Pizza::IngredientManagerToPour;
using Game::Scripts::Pizza::PizzaManager;
using Game::Scripts::Pizza::PizzasManager;
using IngredientType::IngredientName;

// The fixture pizza "TestPizza" (poured mozzarella, an olive, three basil
// leaves, offered in that order) laid at (2, 0) with an 8 x 8 opaque topping
// sheet at 1 texel per unit and the test brush; five plate points under it, the
// icon panel and the arrangement with the fixture's plate item and pour plate.
class ArrangementTest : public DragTest {
 protected:
  ArrangementTest() {
    KWO::testing::AddTestFingerTemplate(engine_);
    KWO::LocalizationManager::Initialize(std::make_unique<KWO::LocalizationResources>(),
                                         KWO::Languages::Language::English);
    engine::SceneObject& place = engine_.create_object("PizzaPlace");
    place.transform().set_position({2, 0, 0});
    pizzas_ = &engine_.create_object("Pizzas").add_component<PizzasManager>();
    // The template list and the respawn place are filled before GetPizzaToCook, which needs them
    // to supply the pizza. With a single template in the list the choice is fixed.
    pizzas_->pizzas = {Load("TestPizza")};
    pizzas_->respawnPosition = place.transform().ref_as<engine::Transform>();
    pizza_ = pizzas_->GetPizzaToCook();
    // At 1 texel per unit the 8 x 8 sheet, anchored at its bottom left on the pizza at (2, 0),
    // covers x from 2 to 10 and y from 0 to 8. PourLayers relies on these bounds.
    pizza_->pizzaDoughIngredientSprite->sprite = BottomLeftSprite(PictureWithClearCorner(8, 8, 0, "Sheet"), 1);
    Cheese().brush = engine_.resources().load<Game::Scripts::Vorlo::Brush>("Pizza/TestBrush");
  }

  std::shared_ptr<engine::Template> Load(const std::string& name) {
    return engine_.resources().load<engine::Template>("Pizza/Templates/" + name);
  }
  // The cast gives null for an ingredient that is not pourable, so this needs mozzarella to be a
  // poured ingredient of TestPizza.
  IngredientManagerToPour& Cheese() const {
    return *dynamic_cast<IngredientManagerToPour*>(pizza_->GetIngredientManagerAny(IngredientName::Mozzarella));
  }

  // Creates the icon panel and the arrangement (their creation spawns the plate items).
  void MakeKitchen() {
    // Changes to the pizza that the plates should start with, such as Cheese().layersToDraw,
    // belong before this call, because the plates are spawned in it.
    engine::SceneObject& holder = engine_.create_object_with_transform<engine::ui::RectTransform>("ViewHolder");
    engine::SceneObject& layout = engine_.create_object_with_transform<engine::ui::RectTransform>(
        "Layout", &holder.transform());
    engine::SceneObject& points = engine_.create_object("PlatePoints");
    points.transform().set_position({-3, -3, 0});
    std::vector<engine::Ref<engine::Transform>> platePoints;
    // The offsets are local to the parent at (-3, -3), so the points lie at x = -3, -2, -1, 0 and
    // 1 with y = -3.
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& point = engine_.create_object("Point" + std::to_string(i), &points.transform());
      point.transform().set_local_position({static_cast<float>(i), 0, 0});
      platePoints.push_back(point.transform().ref_as<engine::Transform>());
    }
    const auto place = [this](const char* name, engine::Vector3 at) {
      engine::SceneObject& marker = engine_.create_object(name);
      marker.transform().set_position(at);
      return marker.transform().ref_as<engine::Transform>();
    };
    engine::SceneObject& panel = engine_.create_object("Panel");
    // The panel stays inactive while its fields are wired, so that the component first becomes
    // active with its references set. The arrangement below is built the same way.
    panel.set_active(false);
    types_ = &panel.add_component<IngredientsTypeManager>();
    types_->viewHolderTransform = holder.transform().ref_as<engine::ui::RectTransform>();
    types_->layoutGroup = layout.transform().ref_as<engine::Transform>();
    types_->itemPrefab = Load("TestIngredientIcon");
    types_->pizzasManager = pizzas_->ref_as<PizzasManager>();
    panel.set_active(true);
    engine::SceneObject& arrangement = engine_.create_object("Arrangement");
    arrangement.set_active(false);
    species_ = &arrangement.add_component<SpeciesArrangementController>();
    species_->pizzasManager = pizzas_->ref_as<PizzasManager>();
    species_->plateItemPrefab = Original("TestPlateItem");
    species_->plateItemToPourPrefab = Original("TestPourPlate");
    // The three pour places differ from each other and lie right of the plate points, which end at
    // x = 1, so a position tells where the pour plate is.
    species_->ingredientToPourPosition = place("PourPlace", {6, -3, 0});
    species_->spawnPlatePos = place("PourSpawn", {5, -3, 0});
    species_->ingredientOutPosition = place("PourOut", {9, -3, 0});
    species_->platePoints = platePoints;
    arrangement.set_active(true);
    Step();
  }

  // An inactive copy of the fixture template, the original the arrangement copies.
  engine::Ref<engine::SceneObject> Original(const std::string& name) {
    engine::SceneObject* original = engine::instantiate(Load(name));
    original->set_active(false);
    return original->ref();
  }

  // Gives a snapshot of raw pointers, empty when the arrangement has no plates for the name. A
  // test can keep it and check the same objects after another ingredient is selected.
  std::vector<engine::SceneObject*> Plates(IngredientName name) const {
    std::vector<engine::SceneObject*> plates;
    if (const auto* objects = species_->PlateObjectsOf(name)) {
      for (const auto& plate : *objects) plates.push_back(plate.object.get());
    }
    return plates;
  }
  // Takes the first mozzarella plate, so the arrangement must already have spawned one.
  PlateItemToPourController& PourPlate() const {
    return *Plates(IngredientName::Mozzarella).front()->get_component<PlateItemToPourController>();
  }
  // The index follows the offered order: 0 is mozzarella, 1 olives, 2 basil. Because of at(), an
  // index beyond the prepared icons throws instead of reading past the end.
  IngredientTypeController& Icon(std::size_t index) const { return *types_->TypeControllers().at(index); }

  PizzasManager* pizzas_ = nullptr;
  PizzaManager* pizza_ = nullptr;
  IngredientsTypeManager* types_ = nullptr;
  SpeciesArrangementController* species_ = nullptr;
};

}  // namespace pizza_testing
