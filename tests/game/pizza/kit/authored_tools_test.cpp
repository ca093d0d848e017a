/*
 * Loads a kitchen template through the engine's resources, instantiates it and checks that the
 * authored data arrived in the components: plain fields, references to objects and assets, and
 * methods bound to events. The plate, sauce, pour and cheese children are looked up by name and
 * checked in turn. They are linked, since the plate's success event acts on the sauce, and pour
 * and cheese share one brush asset.
 */
#include <memory>

#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/resources/resources.hpp"
#include "game/pizza/brush/ingredient_draw_controller.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"
#include "game/pizza/draw/gravy_boat_draw_controller.hpp"
#include "game/pizza/pizza/ingredient_manager.hpp"
#include "game/pizza/pizza_fixture.hpp"
#include "service/core/startup/startup_hooks.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::Controller::GravyBoatDrawController;
using Game::Scripts::Cooking::Controller::IngredientDrawController;
using Game::Scripts::Helpers::SimpleDragNDrop;
using Game::Scripts::Pizza::IngredientManagerToPour;

// The kits' fields, asset references and bound methods as a scene file spells them.
TEST_F(PizzaTest, AuthoredToolsReadTheirFieldsAndBindTheirMethods) {
  // An empty table, so the core services are installed without any startup hooks.
  KWO::StartupHookTable no_hooks;
  KWO::InstallServiceCore(engine_, no_hooks);
  const auto tools = engine_.resources().load<engine::Template>("Pizza/TestTools");
  ASSERT_TRUE(tools);
  engine::SceneObject* kitchen = engine::instantiate(tools);
  ASSERT_NE(kitchen, nullptr);
  Step();

  auto* plate = kitchen->transform().find("Plate")->object().get_component<SimpleDragNDrop>();
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->_axis, Game::Scripts::Vorlo::Axis::Y);
  EXPECT_TRUE(plate->_onlyByAxis);
  EXPECT_FLOAT_EQ(plate->DistanceToSuccessDrop(), 2.5F);
  EXPECT_TRUE(plate->divideBy2N5Aim);
  EXPECT_EQ(plate->TargetObject()->name(), "Target");
  EXPECT_TRUE(plate->MovableSpriteRenderer()) << "its own renderer";
  ASSERT_TRUE(plate->AimSpriteRenderer());
  EXPECT_EQ(plate->AimSpriteRenderer()->sprite, plate->aimSprite);
  EXPECT_EQ(plate->AimSpriteRenderer()->transform().parent()->object().name(), "Target");
  EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, "Movable sprite renderer is null"));

  auto* sauce = kitchen->transform().find("Sauce")->object().get_component<GravyBoatDrawController>();
  ASSERT_NE(sauce, nullptr);
  EXPECT_FLOAT_EQ(sauce->drawRadius, 12);
  EXPECT_EQ(sauce->percentToSuccess, 80);
  ASSERT_TRUE(sauce->SourceSpriteRenderer());
  EXPECT_FALSE(sauce->IsActive());
  // Raised directly, with no drag, to test the bindings alone. Two bound calls run on the sauce:
  // one makes the tool active, the other hides its object, so IsActive and active_self end up with
  // opposite values.
  plate->DragSuccessComplete.invoke();
  EXPECT_TRUE(sauce->IsActive()) << "SetActive(true) ran through the binding";
  EXPECT_FALSE(sauce->object().active_self()) << "and HideSauce";

  auto* pour = kitchen->transform().find("Pour")->object().get_component<IngredientDrawController>();
  ASSERT_NE(pour, nullptr);
  ASSERT_TRUE(pour->brush);
  EXPECT_FLOAT_EQ(pour->brush->Intensity(), 0.25F);
  EXPECT_TRUE(pour->hideSheet);
  // Prepares the stamp that GetNextBrush hands out and the pixels read below, so it has to come
  // first.
  pour->PrepareBrush();
  const auto stamp = pour->brush->GetNextBrush();
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->width(), 4) << "a 4-texel sprite at 100 pixels per unit";
  EXPECT_EQ(pour->brush->Pixels()->At(0, 0).a, 0);
  EXPECT_EQ(pour->brush->Pixels()->At(1, 0).a, 255);
  // Loading the path again yields the same pointer, so a change made to the brush through one tool
  // is seen by the others.
  EXPECT_EQ(engine_.resources().load<Game::Scripts::Vorlo::Brush>("Pizza/TestBrush"), pour->brush)
      << "one shared asset";

  auto* cheese = kitchen->transform().find("Cheese")->object().get_component<IngredientManagerToPour>();
  ASSERT_NE(cheese, nullptr);
  EXPECT_EQ(cheese->IngredientBrush(), pour->brush) << "the poured piece paints with the same asset";
  EXPECT_EQ(cheese->LayersToDraw(), 2);
  // Checked last, so that the counts also cover loading, instantiation and the bound calls.
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 0U);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

}  // namespace
}  // namespace pizza_testing
