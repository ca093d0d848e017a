/*
 * Builds the scene for the cutting tests on top of the drag fixture, whose sprite, camera and
 * pointer injector it reuses. MakePool supplies the dot objects, Cutter wires a controller to its
 * data, renderers, outline and knife, and TapAt drives it through injected input. Cutter neither
 * makes a pool nor starts the cutting, so a test can change the controller first.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/cutting/cooking_cutting_controller.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/pizza/drag/drag_fixture.hpp"
#include "game/shell/kit/pool_manager.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"

namespace pizza_testing {

using Forvantel::Assets::GameData::Scripts::Cooking::Cutting::CookingCuttingController;
using Dot = CookingCuttingController::Pizza::Dot;

// The cutting rig over the drag fixture's camera: a pool "PizzaDot" of dot
// sprites, pizza 0 of round dough (form 0 with its cut sprite), the plain and
// cut dough renderers, the dotted line and a knife resting at (3, 2); the
// shipped placeholder sounds.
class CuttingTest : public DragTest {
 protected:
  CuttingTest() {
    KWO::LocalizationManager::Initialize(std::make_unique<KWO::LocalizationResources>(),
                                         KWO::Languages::Language::English);
  }

  void MakePool(int copies, bool grow) {
    engine::SceneObject& dot = engine_.create_object("Dot");
    dot.add_component<engine::SpriteRenderer>();
    // Only a template for the pool's copies, so it stays switched off itself.
    dot.set_active(false);
    engine::SceneObject& manager = engine_.create_object("Pools");
    // Kept inactive until the pool list is filled, because the manager's creation hook runs on
    // activation and would otherwise find no pools.
    manager.set_active(false);
    auto& pools = manager.add_component<KWO::PoolManager>();
    pools.pools.push_back({.name = "PizzaDot", .pooledObject = dot.ref(), .poolAmount = copies, .willGrow = grow,
                           .pooledObjects = {}});
    manager.set_active(true);
  }

  CookingCuttingController& Cutter(std::vector<Dot> dots, engine::Vector3 centre = {}) {
    auto database = std::make_shared<PizzasDatabase>();
    database->doughForms.push_back({.doughSprite = sprite_, .doughFrySprite = nullptr, .sauceSprite = nullptr});
    Pizza pizza;
    // Selects the only dough form by index and, by id, the matching record in the dough database
    // below.
    pizza.doughID = 0;
    database->pizzas.push_back(pizza);
    engine::SceneObject& rig = engine_.create_object("Cutter");
    auto& cutter = rig.add_component<CookingCuttingController>();
    cutter.pizzaDatabase = database;
    // The matching record stands second, behind one for dough 2 without dots, so taking the record
    // by position instead of by id would lay no dots.
    cutter.doughDatabase = {{.doughID = 2, .dots = {}}, {.doughID = 0, .dots = std::move(dots)}};
    engine::SceneObject& center = engine_.create_object("DotsCenter");
    center.transform().set_position(centre);
    cutter.dotsCenter = center.transform().ref_as<engine::Transform>();
    cutter.lineRenderer = rig.add_component<engine::LineRenderer>().ref_as<engine::LineRenderer>();
    cutter.doughSpriteRenderer = Renderer("PlainDough");
    cutter.selectedDoughSpriteRenderer = Renderer("CutDough");
    engine::SceneObject& knife = engine_.create_object("Knife");
    knife.transform().set_position({3, 2, 0});
    cutter.knife = knife.transform().ref_as<engine::Transform>();
    cutter.knifeDefaultPosition = engine_.create_object("KnifeHome").transform().ref_as<engine::Transform>();
    // Same point as the knife's start, so a knife that has returned is at (3, 2, 0) again.
    cutter.knifeDefaultPosition->set_position({3, 2, 0});
    return cutter;
  }

  engine::Ref<engine::SpriteRenderer> Renderer(const char* name) {
    auto& renderer = engine_.create_object(name).add_component<engine::SpriteRenderer>();
    // Starts fully transparent, so a later alpha of 1 proves that a fade ran.
    renderer.color = {1, 1, 1, 0};
    return renderer.ref_as<engine::SpriteRenderer>();
  }

  void TapAt(engine::Vector2 world) {
    // Converts to screen pixels first; the frame that follows lets the controller read the tap.
    inject_.tap(Screen(world));
    Step();
  }
};

}  // namespace pizza_testing
