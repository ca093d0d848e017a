/*
 * Plays the burrito's side scenes (vegetable slicing, meat frying and the drink) through a
 * scripted child and checks where they lead, what progress they store and that they log no errors.
 * SideSceneChild owns the child and its Enter takes it from the map into a scene; shared helpers
 * then play the scene to its end, and the test waits for the scene that follows. One test starts
 * in the frying scene itself, and a parameterised one replaces the planned play with random
 * gestures.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/scene_object.hpp"
#include "game/burrito/drink/vegetable_for_sunsgrita_script.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/finger_manager.hpp"
#include "support/child/random_gestures.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/burrito_play.hpp"
#include "support/children/map_start.hpp"

namespace {

using namespace burrito_testing;

// A side scene of the burrito entered from the map, as the hub sends the
// child there, played only through real input.
class SideSceneChild {
 public:
  // Enter waits for the map first, so it suits only the default start; a test that starts
  // elsewhere waits for its own scene.
  explicit SideSceneChild(std::string start_scene = "Map") : child({.seed = 1, .start_scene = std::move(start_scene)}) {}

  test_support::ScriptedChild child;

  ::testing::AssertionResult Enter(KWO::Scenes scene, std::string_view name) {
    // Each stage hands back its own failure, so the test's message tells whether the map never
    // came, never became ready or the switch did not arrive. The order matters: the switch is
    // asked for only once the map has started.
    if (auto map = child.wait_for_scene("Map"); !map) return map;
    if (auto ready = app_testing::WaitForTheMapToStart(child); !ready) return ready;
    KWO::SceneLoader::SwitchToScene(scene);
    return child.wait_for_scene(name);
  }
  // The scene file loads whole: no field of it is skipped.
  ::testing::AssertionResult NoSceneWarnings() {
    for (const auto& record : child.log().records()) {
      // Looks at the text and not the level, so any record that mentions a scene file fails, and
      // the first one found is reported.
      if (record.message.find(".scene.json") != std::string::npos) return ::testing::AssertionFailure() << record.message;
    }
    return ::testing::AssertionSuccess();
  }
};

TEST(BurritoSideScenes, TheFiveVegetablesAreCutAndTheHubComesBackStoringFive) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(KWO::Scenes::SlicingVegetables, "SlicingVegetables"));
  // Not fatal: a line that is never heard is reported, and the scene is still played through.
  EXPECT_TRUE(play.child.wait_until("the opening line", [] { return Playing("br-qz-121"); }, 30));
  ASSERT_TRUE(SliceTheVegetables(play.child));
  ASSERT_TRUE(play.child.wait_for_scene("CookingScene", kLongWait));
  // Read only after the hub has arrived, so it shows what the finished scene left behind.
  EXPECT_EQ(Cooking::StoredProgress(), 5);
  EXPECT_TRUE(NoErrors(play.child));
}

TEST(BurritoSideScenes, TheMeatIsCutFriedOnTheHobTimerAndTheDrinkSceneComesStoringSix) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(KWO::Scenes::MeatCooking, "MeatCooking"));
  EXPECT_TRUE(play.child.wait_until("the opening line", [] { return Playing("br-qz-126"); }, 30));
  ASSERT_TRUE(FryTheMeat(play.child));
  ASSERT_TRUE(play.child.wait_for_scene("Sunsgrita", kLongWait));
  EXPECT_EQ(Cooking::StoredProgress(), 6);
  EXPECT_TRUE(NoErrors(play.child));
}

TEST(BurritoSideScenes, TheDrinkIsMadeInItsEighteenStagesAndTheHubComesBack) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(KWO::Scenes::Sunsgrita, "Sunsgrita"));
  EXPECT_TRUE(play.child.wait_until("the opening line", [] { return Playing("jy-55"); }, 30));
  EXPECT_TRUE(play.child.wait_until("the music", [&] { return MusicPlaying(play.child, "SunsgritaController"); }, 30));
  ASSERT_TRUE(MakeTheDrink(play.child));
  ASSERT_TRUE(play.child.wait_for_scene("CookingScene", kLongWait * 2));
  EXPECT_TRUE(NoErrors(play.child));
}

// Kept as tests/e2e/burrito_meat_drink.input (the screenshot tests replay it
// from the frying scene): the full pan, the drink, the hub.
TEST(BurritoSideScenes, TheFryingSceneLeadsThroughTheDrinkToTheHub) {
  SideSceneChild play("MeatCooking");
  ASSERT_TRUE(play.child.wait_for_scene("MeatCooking"));
  ASSERT_TRUE(FryTheMeat(play.child));
  ASSERT_TRUE(play.child.wait_for_scene("Sunsgrita", kLongWait));
  ASSERT_TRUE(MakeTheDrink(play.child));
  ASSERT_TRUE(play.child.wait_for_scene("CookingScene", kLongWait * 2));
  EXPECT_TRUE(NoErrors(play.child));
  // The fatal checks above return early, so a run that never reached the hub is not kept.
  play.child.keep_run("BurritoMeatDrink");
}

// A fresh run that has not been to a scene with fingers: the drink's tap hint
// still finds its finger.
TEST(BurritoSideScenes, TheDrinksTapHintShowsItsFingerInAFreshRun) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(KWO::Scenes::Sunsgrita, "Sunsgrita"));
  auto& tomato = Script<Cooking::VegetableForSunsgritaScript>(play.child, "Products/Tomato0");
  // The tap hint is awaited only from the moment the tomato takes taps; the 240 steps after it
  // pass without input, which gives the hint time to appear.
  ASSERT_TRUE(play.child.wait_until("the tomatoes to take taps", [&] { return tomato.isActive; }, kLongWait));
  play.child.step(240);
  EXPECT_TRUE(KWO::FingerManager::StateOf().fingerPrefab);
  EXPECT_FALSE(KWO::FingerManager::StateOf().fingerList.empty()) << "the tap hint took a finger";
  EXPECT_TRUE(NoErrors(play.child));
}

// Pairs the value the scene loader takes with the name the active scene reports; the name also
// labels the test.
struct RandomRun {
  KWO::Scenes scene;
  const char* name;
};

class BurritoSideSceneUnderRandomInput : public ::testing::TestWithParam<RandomRun> {};

TEST_P(BurritoSideSceneUnderRandomInput, TapsDragsDoubleTapsAndEscapeLogNoError) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(GetParam().scene, GetParam().name));
  // The gestures stay between two opposite corners given in world units, 17 wide and 9.6 high
  // around the origin, turned into screen points. The last argument tells whether the child is
  // still in the scene under test.
  test_support::PlayRandomGestures(play.child, play.child.screen_point(engine::Vector3{-8.5F, -4.8F, 0}),
                                   play.child.screen_point(engine::Vector3{8.5F, 4.8F, 0}), 11, 150, 20,
                                   [&] { return play.child.active_scene() == GetParam().name; });
  play.child.key(engine::KeyCode::Escape);
  // Lets the effects of the last gestures and of escape play out, so that what they log is there
  // for the checks.
  play.child.step(180);
  EXPECT_TRUE(play.NoSceneWarnings());
  EXPECT_TRUE(NoErrors(play.child));
}

// The scene's name becomes the last part of the test's name, so a failure shows its scene and one
// scene can be run alone.
INSTANTIATE_TEST_SUITE_P(Scenes, BurritoSideSceneUnderRandomInput,
                         ::testing::Values(RandomRun{KWO::Scenes::SlicingVegetables, "SlicingVegetables"},
                                           RandomRun{KWO::Scenes::MeatCooking, "MeatCooking"},
                                           RandomRun{KWO::Scenes::Sunsgrita, "Sunsgrita"}),
                         [](const ::testing::TestParamInfo<RandomRun>& info) { return std::string(info.param.name); });

}  // namespace
