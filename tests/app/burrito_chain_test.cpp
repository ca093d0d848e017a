#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/burrito_play.hpp"

namespace {

using namespace burrito_testing;

// The whole burrito in one run, booted into the map on a fresh store: the
// stored progress goes 1, 2, 3 in the hub, 4, 5, 6 from the side scenes and
// is gone on the map again. Kept as tests/e2e/burrito.input, which
// game_headless replays (see tests/CMakeLists.txt).
TEST(BurritoChain, FromTheMapThroughEveryBurritoSceneBackToTheMap) {
  ScriptedChild child({.seed = 1, .start_scene = "Map"});
  ASSERT_TRUE(EnterTheHub(child));
  PlayToTheMap(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(),
            "scene: Map\nscene: CookingScene\nscene: CornCleaning\nscene: CookingScene\nscene: SlicingVegetables\n"
            "scene: CookingScene\nscene: MeatCooking\nscene: Sunsgrita\nscene: CookingScene\nscene: Map\n");
  EXPECT_TRUE(NoErrors(child));
  child.keep_run("burrito");
}

// The burrito left in the frying scene and taken up again in a later run,
// in two runs that game_headless replays on one data folder (see
// tests/CMakeLists.txt): the first, kept as tests/e2e/burrito_resume_1.input,
// plays from a fresh store until the frying scene has started; the second,
// kept as tests/e2e/burrito_resume_2.input, opens the hub on the 5 the first
// run left, which places the filling at once and waits on the vegetable bowl,
// and plays on to the map.
TEST(BurritoChain, TheFirstRunOfTheResumeLeavesTheBurritoInTheFryingScene) {
  ScriptedChild child({.seed = 1, .start_scene = "Map"});
  ASSERT_TRUE(EnterTheHub(child));
  PlayToTheMeat(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Stored(child), 5);
  EXPECT_TRUE(NoErrors(child));
  child.keep_run("burrito_resume_1");
}

TEST(BurritoChain, TheSecondRunOfTheResumeTakesTheBurritoUpAtTheVegetableBowl) {
  ScriptedChild child({.seed = 1, .start_scene = "Map"});
  child.engine().prefs().set_int(Cooking::kProgressKey, 5);
  ASSERT_TRUE(EnterTheHub(child));
  EXPECT_TRUE(child.wait_until("the vegetable bowl's line", [] { return Playing("br-qz-122"); }, 30));
  EXPECT_FALSE(Cooking::CookingController::Instance()->m_Corn->object().active_self()) << "the cob is hidden";
  SendOnToTheMeat(child);
  ASSERT_FALSE(HasFatalFailure());
  PlayFromTheMeat(child);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(child.scene_log(),
            "scene: Map\nscene: CookingScene\nscene: MeatCooking\nscene: Sunsgrita\nscene: CookingScene\nscene: Map\n");
  EXPECT_TRUE(NoErrors(child));
  child.keep_run("burrito_resume_2");
}

}  // namespace
