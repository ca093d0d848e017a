#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/burrito/ingredients/multiple_ingredient_controller.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "support/child/random_play.hpp"
#include "support/child/scripted_child.hpp"
#include "support/children/burrito_play.hpp"

namespace {

using namespace burrito_testing;

bool AnyMusicPlaying() {
  return std::ranges::any_of(std::vector<const char*>{"Loop 27 song", "Loop 101 song", "Loop 102 song"},
                             [](const char* song) { return Playing(song, KWO::StreamGroup::MUSIC); });
}

// The burrito played from the map by a child.
ScriptedChild::Options FromTheMap() { return {.seed = 1, .start_scene = "Map"}; }

// From a fresh store: the tortilla, the sauce, the beans and the cob in the
// hub (stored 1, 2, 3), the corn picked (4), the corn bowl spread, and on to
// the vegetable slicing scene.
TEST(BurritoFlow, TheChildFillsTheTortillaFromTheMapToTheVegetableSlicing) {
  ScriptedChild child(FromTheMap());
  ASSERT_TRUE(EnterTheHub(child));
  child.step();
  EXPECT_TRUE(AnyMusicPlaying());
  EXPECT_TRUE(Playing("br-qz-108", KWO::StreamGroup::FX));
  ASSERT_TRUE(child.wait_fade_gone());

  struct Step {
    const char* ingredient;
    int stored;
  };
  for (const Step step : {Step{"TortillaStack", 1}, Step{"ChilliBottle", 2}, Step{"BeansTin", 3}}) {
    ASSERT_TRUE(TapWhenReady(child, step.ingredient));
    child.step();
    EXPECT_EQ(Stored(child), step.stored) << step.ingredient;
  }
  ASSERT_TRUE(TapWhenReady(child, "CornCob"));
  ASSERT_TRUE(child.wait_until("the corn scene", [&] { return child.active_scene() == "CornCleaning"; }));
  child.step();
  EXPECT_TRUE(Playing("br-qz-115", KWO::StreamGroup::FX));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(PickTheCorn(child));

  ASSERT_TRUE(child.wait_until("the hub again", [&] { return child.active_scene() == "CookingScene"; }));
  EXPECT_EQ(Stored(child), 4);
  // The finished steps are placed first (0.15 s), then the corn bowl's line.
  EXPECT_TRUE(child.wait_until("the corn bowl's line", [] { return Playing("br-qz-118", KWO::StreamGroup::FX); }, 30));
  ASSERT_TRUE(child.wait_fade_gone());
  EXPECT_FALSE(Cooking::CookingController::Instance()->m_Corn->object().active_self()) << "the bowl took the cob's place";
  ASSERT_TRUE(TapWhenReady(child, "CornBowl"));
  ASSERT_TRUE(child.wait_for_scene("SlicingVegetables", kLongWait));

  EXPECT_EQ(Stored(child), 4);
  EXPECT_TRUE(NoErrors(child));
  EXPECT_EQ(child.scene_log(),
            "scene: Map\nscene: CookingScene\nscene: CornCleaning\nscene: CookingScene\nscene: SlicingVegetables\n");
  child.keep_run("BurritoHub");
}

// From a store holding 6 (the meat fried): the hub opens on the fried meat,
// its bowl spreads it, three taps fold the tortilla, and the finished burrito
// leaves the progress cleared for the map.
TEST(BurritoFlow, FromTheFriedMeatTheChildFoldsTheBurritoAndTheMapReturns) {
  ScriptedChild child(FromTheMap());
  child.engine().prefs().set_int(Cooking::kProgressKey, 6);
  ASSERT_TRUE(EnterTheHub(child));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(FoldTheBurrito(child));
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
  EXPECT_EQ(Stored(child), std::nullopt);
  EXPECT_EQ(child.engine().prefs().get_int(Cooking::kCookedKey), 1);
  EXPECT_TRUE(NoErrors(child));
  EXPECT_EQ(child.scene_log(), "scene: Map\nscene: CookingScene\nscene: Map\n");
  child.keep_run("BurritoFold");
}

// From a store holding 5 (the vegetables sliced): the tortilla, the sauce,
// the beans and the corn are placed at once, the vegetable bowl stands in for
// the pepper and waits for the child, whose tap sends the burrito on to the meat.
TEST(BurritoFlow, FromTheSlicedVegetablesTheHubPlacesTheFillingAndSendsTheChildToTheMeat) {
  ScriptedChild child(FromTheMap());
  child.engine().prefs().set_int(Cooking::kProgressKey, 5);
  ASSERT_TRUE(EnterTheHub(child));
  ASSERT_TRUE(child.wait_until("the vegetable bowl's line", [] { return Playing("br-qz-122", KWO::StreamGroup::FX); }, 30));
  const Cooking::CookingController& hub = *Cooking::CookingController::Instance();
  const engine::Transform* filling = &child.find("Filling")->transform();
  for (const auto* spread : {hub._beans.get(), hub._corn.get()}) {
    for (const auto& piece : spread->corns) EXPECT_EQ(piece->parent(), filling) << piece->object().name();
  }
  for (const auto& piece : hub._pepperHolder->corns) EXPECT_NE(piece->parent(), filling);
  EXPECT_NEAR(child.find("Sauce")->transform().local_scale().x, 1.2F, 1e-4F);
  EXPECT_FALSE(hub.m_Corn->object().active_self());
  EXPECT_TRUE(hub._corn->object().active_self());
  EXPECT_EQ(child.find("Pepper"), nullptr) << "the bowl stands in for the pepper";
  ASSERT_TRUE(TapWhenReady(child, "VegetableBowl"));
  ASSERT_TRUE(child.wait_for_scene("MeatCooking", kLongWait));
  EXPECT_EQ(Stored(child), 5);
  EXPECT_TRUE(NoErrors(child));
  EXPECT_EQ(child.scene_log(), "scene: Map\nscene: CookingScene\nscene: MeatCooking\n");
}

// A child who taps, drags, double taps and presses escape at random leaves
// no error behind in the hub (entered from the map, as a child enters it)
// or in the corn scene.
TEST(BurritoFlow, TheHubSurvivesRandomInput) {
  for (const int stored : {0, 4, 6}) {
    SCOPED_TRACE(stored);
    ScriptedChild child(FromTheMap());
    if (stored > 0) child.engine().prefs().set_int(Cooking::kProgressKey, stored);
    ASSERT_TRUE(EnterTheHub(child));
    test_support::PlayAtRandom(child, "CookingScene", 42 + static_cast<unsigned>(stored), 150);
    child.step(120);
    EXPECT_TRUE(NoErrors(child));
  }
}

TEST(BurritoFlow, TheCornSceneSurvivesRandomInput) {
  ScriptedChild child({.seed = 11, .start_scene = "CornCleaning"});
  ASSERT_TRUE(child.wait_for_scene("CornCleaning"));
  test_support::PlayAtRandom(child, "CornCleaning", 7, 150);
  child.step(120);
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
}

}  // namespace
