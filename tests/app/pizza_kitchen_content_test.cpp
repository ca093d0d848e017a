/*
 * Starts the shipped PizzaCooking scene and checks its assets and wiring without playing it. The
 * fixture runs one step before each test body, and the tests then look up their controllers by
 * type in the live scene and follow references from there to clips, templates and panels. Sound
 * keys are turned into resource paths and loaded, while the box's closing is followed from trigger
 * to animation to callback. No input is sent, so a failure points at content that differs from
 * what the code expects, not at the timing of play.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/canvas.hpp"
#include "game/pizza/kit/animation_trigger.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/sound/audio_helper.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"
#include "game/pizza/steps/step9_put_pizza_into_box.hpp"
#include "game/pizza/tools/cutting_knife_controller.hpp"
#include "game/pizza/tools/gravy_boat_controller.hpp"
#include "game/pizza/tools/roller_controller.hpp"
#include "shipped_game.hpp"

namespace {

using Game::Scripts::Cooking::Step9PutPizzaIntoBox;
using Game::Scripts::Cooking::Controller::CuttingKnifeController;

// The shipped kitchen started as `--scene PizzaCooking` does, checked for the
// content its steps rely on: the kitchen stalls for good when any of it is missing.
class PizzaKitchenContentTest : public app_testing::ShippedGame {
 protected:
  PizzaKitchenContentTest() : ShippedGame("PizzaCooking") { Step(); }
  template <class T>
  T& Only() {
    // The size check only records a failure, because the fatal ASSERT macros need a function
    // returning void. With two objects the test is marked failed and goes on with the first. With
    // none, at(0) throws instead of handing back a reference to nothing.
    const auto found = engine_.find_objects_of_type<T>(true);
    EXPECT_EQ(found.size(), 1U);
    return *found.at(0);
  }
  // Paths carry no file extension, and a null result from the resources counts as a missing clip.
  bool HasClip(const std::string& path) { return engine_.resources().load<engine::AudioClip>(path) != nullptr; }
};

TEST_F(PizzaKitchenContentTest, EveryLineOfTheStepsAndEveryEffectOfTheToolsHasAClip) {
  using namespace AudioHelper;
  // Eleven keys in two languages make 22 paths. The failure message gives language and key, so one
  // run lists all the gaps.
  for (const std::string_view key :
       {PutTheDoughAndRollItOut, PutSauceOnTheDough, MoveGravyBoatAtTheDough, PutPizzaInOven, LittleWait,
        GetPizzaFromOven, CutPizzaIntoPieces, UseKnifeAndChooseWayToCut, ToCutFreeKnife, PackPizzaIntoBox,
        GratePizzaIsReady}) {
    for (const char* language : {"English", "Russian"}) {
      // The key is a string_view, which has to become a string before it can be joined with +.
      EXPECT_TRUE(HasClip(std::string("Sounds/MultiLanguage/") + language + "/" + std::string(key)))
          << language << " " << key;
    }
  }
  const auto helpers = engine_.find_objects_of_type<PlaySoundHelper>(true);
  // Without this the loop below would pass without checking anything if the scene had no helpers.
  EXPECT_FALSE(helpers.empty());
  for (const PlaySoundHelper* helper : helpers) {
    // The path comes from the sound set on the helper in the scene, so a helper given another
    // sound is checked against that one. The object's name in the message tells which one to mend.
    EXPECT_TRUE(HasClip("Sounds/NonLanguage/" + GetClip(helper->sound))) << helper->object().name();
  }
}

// Follows the closing through its links: the CloseBox parameter, the transition it conditions, the
// clip of the state that transition leads to, that clip's last event, and the call that reaches
// the step's PizzaBoxClosed. The names of the methods are compared as strings, so renaming one in
// code means changing the content and this test too.
TEST_F(PizzaKitchenContentTest, TheBoxClosesOnItsTriggerWithAClipWhoseEndReachesTheStep) {
  const auto& step = Only<Step9PutPizzaIntoBox>();
  ASSERT_TRUE(step.pizzaBoxAnimator);
  const auto& controller = step.pizzaBoxAnimator->controller;
  ASSERT_NE(controller, nullptr);
  const engine::AnimatorLayer& layer = controller->layers.at(0);
  const engine::AnimationClip* closing = nullptr;
  for (const engine::AnimatorTransition& transition : layer.transitions) {
    for (const engine::TransitionCondition& condition : transition.conditions) {
      // A condition stores its parameter as an index into the controller's list, so the hash has
      // to be looked up there before it is compared with CloseBox.
      if (controller->parameters.at(condition.parameter).hash == Step9PutPizzaIntoBox::CloseBox) {
        // If several transitions use the trigger, the last one found decides which clip is
        // checked. The target is a signed index: a negative one turns into a huge unsigned value
        // and at() throws.
        closing = layer.states.at(static_cast<std::size_t>(transition.to)).clip.get();
      }
    }
  }
  ASSERT_NE(closing, nullptr) << "no state follows the trigger";
  EXPECT_FALSE(closing->loop);
  ASSERT_FALSE(closing->events.empty());
  EXPECT_EQ(closing->events.back().method, "AnimationLastFrame");
  // The event has to sit exactly at the clip's length: on a clip of 2 seconds, an event at 1.5
  // would report the box closed while it still moves.
  EXPECT_FLOAT_EQ(closing->events.back().time, closing->length);

  // The trigger is looked for on the animator's own object, not on its parents or children.
  const auto* trigger = step.pizzaBoxAnimator->object().get_component<Game::Scripts::Vorlo::AnimationTrigger>();
  ASSERT_NE(trigger, nullptr);
  const auto& calls = trigger->animationTriggered.persistent_calls();
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].target, step.object().ref());
  EXPECT_EQ(calls[0].method, "PizzaBoxClosed");
}

TEST_F(PizzaKitchenContentTest, EveryPizzaHasOneTemplateCarriedByItsOwnDragAndCollider) {
  const auto& pizzas = Only<Game::Scripts::Pizza::PizzasManager>();
  // A multiset keeps duplicates: a pizza with two templates gives two entries and fails the
  // comparison below, where a set would hide it.
  std::multiset<PizzaType::PizzaName> names;
  for (const auto& pizzaTemplate : pizzas.pizzas) {
    ASSERT_NE(pizzaTemplate, nullptr);
    const engine::SceneObject& root = *pizzaTemplate->root();
    SCOPED_TRACE(root.name());
    const auto* pizza = root.get_component<Game::Scripts::Pizza::PizzaManager>();
    ASSERT_NE(pizza, nullptr);
    names.insert(pizza->PizzaName());
    const auto* drag = root.get_component<Game::Scripts::Helpers::SimpleDragNDrop>();
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->isActive);
    EXPECT_TRUE(drag->neverTargetActive);
    EXPECT_FALSE(drag->_useRotation);
    EXPECT_FLOAT_EQ(drag->DistanceToSuccessDrop(), 1.5F);
    EXPECT_NE(root.get_component<engine::CircleCollider2D>(), nullptr);
  }
  std::multiset<PizzaType::PizzaName> every;
  // Builds the expected names from the numbers 0 to kPizzaCount - 1, so the enum has to keep its
  // values in that range without gaps.
  for (int id = 0; id < PizzaType::kPizzaCount; ++id) every.insert(static_cast<PizzaType::PizzaName>(id));
  EXPECT_EQ(names, every);
}

// No cut matches two guide lines at once (they lie 32 degrees or more apart),
// so each guide takes its own cut.
TEST_F(PizzaKitchenContentTest, TheKnifesGuideLinesLieApartAndItsColliderCoversThePizza) {
  const auto& knife = Only<CuttingKnifeController>();
  ASSERT_EQ(knife.cuttingLineExamples.size(), 4U);
  for (std::size_t a = 0; a < knife.cuttingLineExamples.size(); ++a) {
    // Starting at a + 1 compares each pair once: four lines give six pairs.
    for (std::size_t b = a + 1; b < knife.cuttingLineExamples.size(); ++b) {
      const float first = knife.cuttingLineExamples[a]->transform().euler_angles().z;
      const float second = knife.cuttingLineExamples[b]->transform().euler_angles().z;
      // Takes the cuts lying CuttingAngle to either side of the second line and expects the first
      // line to refuse both. Both sides are tried because the first line may lie on either one.
      EXPECT_FALSE(CuttingKnifeController::CutMatches(first, second + CuttingKnifeController::CuttingAngle) ||
                   CuttingKnifeController::CutMatches(first, second - CuttingKnifeController::CuttingAngle))
          << first << " and " << second;
    }
  }
  const auto* collider = knife.object().get_component<engine::CircleCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_GE(collider->radius, 1.5F);
  EXPECT_LT(knife.transform().position().z, 0.0F);  // nearer the camera than the pizza
  for (const auto& record : log_.records()) EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
}

// The kitchen canvas is drawn among the world's renderers below the hint
// finger, and the pin's and the gravy boat's progress panels live on it.
TEST_F(PizzaKitchenContentTest, TheProgressPanelsLieOnTheKitchenCanvasBelowTheFinger) {
  // The finger is read from its template, since only its renderer's sorting values are needed for
  // the comparison.
  const auto finger = engine_.resources().load<engine::Template>("FingerTutorial/Prefabs/FingerPrefab");
  ASSERT_NE(finger, nullptr);
  const auto* fingerRenderer = finger->root()->get_component<engine::Renderer>();
  ASSERT_NE(fingerRenderer, nullptr);
  const auto* pin = Only<Game::Scripts::Cooking::Controller::RollerController>().indicatorPanel.get();
  const auto* boat = Only<Game::Scripts::Cooking::Controller::GravyBoatController>().indicatorPanel.get();
  for (const SimpleIndicatorPanel* panel : {pin, boat}) {
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->slider);
    auto* canvas = panel->object().get_component_in_parent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The sorting values are read from the root canvas, because the canvas found above the panel
    // may be nested in another.
    const engine::ui::Canvas& root = canvas->root_canvas();
    EXPECT_EQ(root.render_mode, engine::ui::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(root.sorting_layer_name(), "interface");
    // Sorting orders only compare within one sorting layer, so the layers must be equal before the
    // lower order means the panel is drawn below the finger.
    EXPECT_EQ(root.sorting_layer_id, fingerRenderer->sorting_layer_id);
    EXPECT_LT(root.sorting_order, fingerRenderer->sorting_order);
  }
  // Both tools sharing one panel would pass the loop above, which would then check the same panel
  // twice.
  EXPECT_NE(pin, boat);
}

}  // namespace
