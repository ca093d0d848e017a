/*
 * Checks how the kitchen table is set and cleared around the cooking steps. StartCooking shows the
 * pizza's recipe on the board, and the announcement of Step5GrindIngredients sends the board, the
 * pin, the gravy boat and the knife to one out place, where they are hidden. The tools start at
 * the origin and the out place is at (-6, 0), so a position tells whether something has stayed, is
 * on its way or has arrived. Steps are announced by raising BeforeStepChange directly, without a
 * steps group.
 */
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/resources/resources.hpp"
#include "game/pizza/cooking/cooking_steps_controller.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "game/pizza/cooking/environment_controller.hpp"
#include "game/pizza/fake_cooking_step.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/pizza_fixture.hpp"
#include "service/core/startup/startup_hooks.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Cooking::CookingStepsController;
using Game::Scripts::Cooking::CookingStepsGroup;
using Game::Scripts::Cooking::ECookingSteps;
using Game::Scripts::Cooking::EnvironmentController;
using Forvantel::Assets::GameData::Scripts::Cooking::Cutting::CookingCuttingController;

// The recipe board, the pin and the gravy boat at the origin, with their out
// place at (-6, 0), the steps controller and the table clean-up.
class KitchenTableTest : public PizzaTest {
 protected:
  KitchenTableTest() {
    // The service core is installed before the table is built, with a default-constructed hook
    // table that the fixture keeps as a member.
    KWO::InstallServiceCore(engine_, no_hooks_);
    engine::SceneObject& board = engine_.create_object("RecipeBoard");
    board_ = &board.add_component<engine::SpriteRenderer>();
    engine::SceneObject& out = engine_.create_object("RecipeOut");
    out.transform().set_position({-6.0F, 0.0F, 0.0F});
    engine::SceneObject& kitchen = engine_.create_object("Kitchen");
    controller_ = &kitchen.add_component<CookingStepsController>();
    controller_->recipeSpriteRenderer = board_->ref_as<engine::SpriteRenderer>();
    controller_->recipeOutPosition = out.transform().ref_as<engine::Transform>();
    auto& environment = kitchen.add_component<EnvironmentController>();
    environment.stepsController = controller_->ref_as<CookingStepsController>();
    // The pin, the boat and the knife share this reference, and the board's recipeOutPosition
    // points at the same object, so all of them end at x = -6.
    const auto outPlace = out.transform().ref_as<engine::Transform>();
    pin_ =
        &engine_.create_object("Pin").add_component<Game::Scripts::Cooking::Controller::RollerController>();
    pin_->rollerOutPosition = outPlace;
    environment.rollerController = pin_->ref_as<Game::Scripts::Cooking::Controller::RollerController>();
    boat_ = &engine_.create_object("Boat")
                 .add_component<Game::Scripts::Cooking::Controller::GravyBoatController>();
    boat_->outPosition = outPlace;
    environment.gravyBoatController =
        boat_->ref_as<Game::Scripts::Cooking::Controller::GravyBoatController>();
    cutter_ = &engine_.create_object("Cutter").add_component<CookingCuttingController>();
    cutter_->knife = engine_.create_object("Knife").transform().ref_as<engine::Transform>();
    cutter_->knifeOutPosition = outPlace;
    // Loops over the addresses of the two reference fields so that each is filled in place with a
    // renderer on its own object.
    for (auto* dough : {&cutter_->doughSpriteRenderer, &cutter_->selectedDoughSpriteRenderer}) {
      *dough = engine_.create_object("Dough").add_component<engine::SpriteRenderer>().ref_as<engine::SpriteRenderer>();
    }
    environment.cuttingController = cutter_->ref_as<CookingCuttingController>();
    step_ = &engine_.create_object("Step").add_component<FakeCookingStep>();
  }
  // True while at least one of the two dough sprites is active, so expecting false demands that
  // both are hidden.
  bool DoughShown() const {
    return cutter_->doughSpriteRenderer->object().active_self() ||
           cutter_->selectedDoughSpriteRenderer->object().active_self();
  }
  // One fake step serves for every announcement; only its cookStep changes before the event is
  // raised.
  void Announce(ECookingSteps value) {
    step_->cookStep = value;
    CookingStepsGroup::BeforeStepChange().raise(*step_);
  }
  engine::Vector3 BoardPosition() const { return board_->transform().position(); }

  KWO::StartupHookTable no_hooks_;
  engine::SpriteRenderer* board_ = nullptr;
  Game::Scripts::Cooking::Controller::RollerController* pin_ = nullptr;
  Game::Scripts::Cooking::Controller::GravyBoatController* boat_ = nullptr;
  CookingStepsController* controller_ = nullptr;
  CookingCuttingController* cutter_ = nullptr;
  FakeCookingStep* step_ = nullptr;
};

// Follows a recipe sprite from the pizza template through PizzasManager to the board.
TEST_F(KitchenTableTest, StartingToCookPutsThePizzasRecipeOnTheBoard) {
  const auto recipeTemplate = engine_.resources().load<engine::Template>("Pizza/Templates/TestPizza");
  auto* templatePizza = recipeTemplate->root()->get_component<Game::Scripts::Pizza::PizzaManager>();
  const auto recipe = engine::Sprite::create(engine::Texture::create(4, 4), {0, 0, 4, 4});
  // The sprite is set on the template's root, and the same template goes into the pizzas list, so
  // the pizza taken from that list carries this sprite. As the sprite is newly made, finding it on
  // the board proves that it came this way.
  templatePizza->pizzaRecipeSprite->sprite = recipe;
  auto& pizzas = engine_.create_object("Pizzas").add_component<Game::Scripts::Pizza::PizzasManager>();
  pizzas.pizzas = {recipeTemplate};
  controller_->pizzasManager = pizzas.ref_as<Game::Scripts::Pizza::PizzasManager>();
  controller_->StartCooking();
  EXPECT_EQ(board_->sprite, recipe);
}

TEST_F(KitchenTableTest, TheRecipeBoardTheSauceToolsAndTheCutterLeaveBeforeTheIngredientStepOnly) {
  // The steps before and after the ingredient step are announced one after the other, and the ten
  // frames that follow cover all six. If any of them cleared the table, the checks below would
  // show it.
  for (const ECookingSteps value :
       {ECookingSteps::Step1RollOutDough, ECookingSteps::Step2CutDough, ECookingSteps::Step22GreaseDough,
        ECookingSteps::Step7Bake, ECookingSteps::Step8CuttingPizza, ECookingSteps::Step9PutPizzaIntoBox}) {
    Announce(value);
  }
  Step(10);
  EXPECT_EQ(BoardPosition(), engine::Vector3::zero());
  EXPECT_TRUE(pin_->object().active_self());
  EXPECT_TRUE(boat_->object().active_self());
  EXPECT_TRUE(cutter_->knife->object().active_self());
  EXPECT_TRUE(DoughShown());

  Announce(ECookingSteps::Step5GrindIngredients);
  // After three frames the board has left the origin but is still visible, which shows that it
  // glides out and is hidden only on arrival.
  Step(3);
  EXPECT_LT(BoardPosition().x, -0.5F);
  EXPECT_TRUE(board_->object().active_self());
  // Six frames have now passed since the announcement, enough for the board, the boat and the
  // knife to arrive and be hidden.
  Step(3);
  EXPECT_EQ(BoardPosition(), engine::Vector3(-6.0F, 0.0F, 0.0F));
  EXPECT_FALSE(board_->object().active_self());
  EXPECT_FALSE(boat_->object().active_self());  // 0.5 s
  EXPECT_EQ(cutter_->knife->position(), engine::Vector3(-6.0F, 0.0F, 0.0F));
  EXPECT_FALSE(cutter_->knife->object().active_self());
  EXPECT_FALSE(DoughShown()) << "the plain and the cut dough are put away at once";
  // The pin takes longest, so it is checked only after 13 frames in all.
  Step(7);
  EXPECT_EQ(pin_->transform().position(), engine::Vector3(-6.0F, 0.0F, 0.0F));  // 1.2 s
  EXPECT_FALSE(pin_->object().active_self());
}

}  // namespace
}  // namespace pizza_testing
