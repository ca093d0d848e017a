/*
 * Tests how GreaseController prepares for a cheese and how it starts and stops grating.
 * PrepareGrease must show the picture of the given cheese, hide the other and colour the shreds,
 * or throw for an ingredient it does not take. PlayGreasing and StopGreasing must keep the
 * controller's flag and the animator's parameter in step.
 */
#include "game/pizza/tools/grease_controller.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/errors.hpp"
#include "engine/core/scene_object.hpp"
#include "game/pizza/pizza_fixture.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::Controller::GreaseController;
using IngredientType::IngredientName;

// A grater with both grater pictures and two falling cheese items.
class GreaseControllerTest : public PizzaTest {
 protected:
  GreaseControllerTest() {
    engine::SceneObject& object = engine_.create_object("Grater");
    grater_ = &object.add_component<GreaseController>();
    // The two colours differ, so shreds tinted for the wrong cheese are noticed.
    grater_->mozzarellaColor = {1.0F, 1.0F, 0.9F, 1.0F};
    grater_->parmesanColor = {1.0F, 0.8F, 0.3F, 1.0F};
    grater_->mozzarellaSpriteRenderer = Renderer("Mozzarella");
    grater_->parmesanSpriteRenderer = Renderer("Parmesan");
    grater_->cheeseItems = {Renderer("Shred1"), Renderer("Shred2")};
  }
  engine::Ref<engine::SpriteRenderer> Renderer(const char* name) {
    return engine_.create_object(name)
        .add_component<engine::SpriteRenderer>()
        .ref_as<engine::SpriteRenderer>();
  }

  GreaseController* grater_ = nullptr;
};

TEST_F(GreaseControllerTest, EachCheeseShowsItsGraterAndColoursTheShreds) {
  struct Case {
    IngredientName cheese;
    bool parmesan;
  };
  // One grater serves both cases in turn, so the second also proves that PrepareGrease undoes the
  // first: the parmesan picture must go and the shreds must change colour.
  for (const Case c : {Case{IngredientName::Parmesan, true}, Case{IngredientName::Mozzarella, false}}) {
    grater_->PrepareGrease(c.cheese);
    EXPECT_EQ(grater_->parmesanSpriteRenderer->object().active_self(), c.parmesan);
    EXPECT_EQ(grater_->mozzarellaSpriteRenderer->object().active_self(), !c.parmesan);
    const engine::Color expected = c.parmesan ? grater_->parmesanColor : grater_->mozzarellaColor;
    for (const auto& item : grater_->cheeseItems) EXPECT_EQ(item->color, expected);
  }
}

TEST_F(GreaseControllerTest, AnyOtherIngredientIsRefusedByName) {
  try {
    grater_->PrepareGrease(IngredientName::Ham);
    FAIL() << "ham was grated";
  } catch (const engine::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "The Ham is not allowed!");
  }
}

TEST_F(GreaseControllerTest, GratingSetsTheAnimatorsLaughAndTheFlag) {
  engine::SceneObject& look = engine_.create_object("GraterLook");
  // Kept inactive until the controller has its parameter, so the animator does not become active
  // without it.
  look.set_active(false);
  auto& animator = look.add_component<engine::Animator>();
  animator.controller = std::make_shared<engine::AnimatorController>();
  // The hash is made from the same name that the reads below use. The default of 0 means false, so
  // a true value must come from PlayGreasing.
  animator.controller->parameters.push_back({.name = GreaseController::Laugh,
                                             .hash = engine::animator_hash(GreaseController::Laugh),
                                             .type = engine::ParameterType::Bool,
                                             .default_value = 0});
  look.set_active(true);
  // Set in this test alone; the other tests prepare the grater without an animator.
  grater_->animator = animator.ref_as<engine::Animator>();
  grater_->PlayGreasing();
  EXPECT_TRUE(grater_->IsGreasing());
  EXPECT_TRUE(animator.get_bool(GreaseController::Laugh));
  grater_->StopGreasing();
  EXPECT_FALSE(grater_->IsGreasing());
  EXPECT_FALSE(animator.get_bool(GreaseController::Laugh));
}

}  // namespace
}  // namespace pizza_testing
