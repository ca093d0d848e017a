#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/burrito/ingredients/multiple_ingredient_controller.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/burrito/corn/calculate_corn.hpp"
#include "game/burrito/folding/cook_meat_controller.hpp"
#include "game/burrito/folding/tortilla_controller.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "map_start.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "support/child/random_play.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using PaintingSpriteNamespace::CalculateCorn;
using test_support::ScriptedChild;

constexpr int kLongWait = 1500;

bool Playing(std::string_view name, KWO::StreamGroup group) {
  return KWO::Audio::AudioControllerBase::GetGroup(static_cast<int>(group)).FindPlaying(name, false) != nullptr;
}

bool AnyMusicPlaying() {
  return std::ranges::any_of(std::vector<const char*>{"Loop 27 song", "Loop 101 song", "Loop 102 song"},
                             [](const char* song) { return Playing(song, KWO::StreamGroup::MUSIC); });
}

// Plays the burrito from the map as a child: taps the ingredient the hint
// finger asks for once it may be tapped, and swipes the corn grains off the
// cob along their rows.
class BurritoChild {
 public:
  ScriptedChild child{{.seed = 1, .start_scene = "Map"}};

  template <class T>
  T& Script(std::string_view name) {
    engine::SceneObject* object = child.find(name);
    if (object == nullptr) throw std::logic_error("no " + std::string(name) + " in " + child.active_scene());
    return *object->get_component<T>();
  }
  std::optional<int> Stored() {
    if (!child.engine().prefs().has_key(Cooking::kProgressKey)) return std::nullopt;
    return child.engine().prefs().get_int(Cooking::kProgressKey);
  }

  ::testing::AssertionResult EnterTheHub() {
    if (auto map = child.wait_for_scene("Map"); !map) return map;
    if (auto started = app_testing::WaitForTheMapToStart(child); !started) return started;
    if (auto tapped = child.tap("Dishes/CookingScene"); !tapped) return tapped;
    return child.wait_until("the hub to be entered", [&] { return child.active_scene() == "CookingScene"; });
  }
  // Waits until the ingredient may be tapped, then taps it.
  ::testing::AssertionResult TapWhenReady(std::string_view name) {
    auto& ingredient = Script<Cooking::IngredientControllerBase>(name);
    if (auto ready = child.wait_until(std::string(name) + " to be tappable", [&] { return ingredient.executable; },
                                      kLongWait);
        !ready) {
      return ready;
    }
    return child.tap(name);
  }
  // Swipes along each row of grains, left to right, until the scene finishes.
  ::testing::AssertionResult PickTheCorn() {
    auto& corn = Script<CalculateCorn>("CornHolder/Cob");
    if (auto ready = child.wait_until("the cob to take touches", [&] { return corn.isActive; }, kLongWait); !ready) {
      return ready;
    }
    for (const std::vector<engine::Vector2>& row : GrainRows(corn)) {
      if (!corn.isActive) break;
      child.drag(row, 6);
      child.step(2);
    }
    if (corn.isActive) return ::testing::AssertionFailure() << "the swipes picked " << corn.m_CountGrain << " grains";
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult NoErrors() {
    for (const auto& record : child.log().records()) {
      if (record.level >= engine::LogLevel::Error) return ::testing::AssertionFailure() << record.message;
    }
    return ::testing::AssertionSuccess();
  }

 private:
  // The screen points of each grain's middle pixel, grouped by the grain's
  // row in the picture and ordered by column.
  std::vector<std::vector<engine::Vector2>> GrainRows(const CalculateCorn& corn) {
    const int w = corn.m_ResultTexture->width();
    const int h = corn.m_ResultTexture->height();
    std::map<int, std::vector<std::pair<int, engine::Vector2>>> rows;
    for (const auto& grain : corn.m_CornGrains.grains) {
      int sum_x = 0;
      int sum_y = 0;
      for (const auto& p : grain.Pixels()) {
        sum_x += p.x;
        sum_y += p.y;
      }
      const int n = static_cast<int>(grain.Pixels().size());
      const int px = sum_x / n;
      const int py = sum_y / n;
      // The inverse of the touch's pixel mapping, at the pixel's middle.
      const float wx = corn.left + (static_cast<float>(px) + 1) * (corn.right - corn.left) / static_cast<float>(w);
      const float wy = corn.bot + (static_cast<float>(py) + 1) * (corn.top - corn.bot) / static_cast<float>(h);
      rows[py / 10].push_back({px, child.screen_point(engine::Vector3{wx, wy, 0})});
    }
    std::vector<std::vector<engine::Vector2>> paths;
    for (auto& [row, grains] : rows) {
      std::ranges::sort(grains, {}, &std::pair<int, engine::Vector2>::first);
      std::vector<engine::Vector2>& path = paths.emplace_back();
      for (const auto& grain : grains) path.push_back(grain.second);
    }
    return paths;
  }
};

// From a fresh store: the tortilla, the sauce, the beans and the cob in the
// hub (stored 1, 2, 3), the corn picked (4), the corn bowl spread, and on to
// the vegetable slicing scene.
TEST(BurritoFlow, TheChildFillsTheTortillaFromTheMapToTheVegetableSlicing) {
  BurritoChild play;
  ScriptedChild& child = play.child;
  ASSERT_TRUE(play.EnterTheHub());
  child.step();
  EXPECT_TRUE(AnyMusicPlaying());
  EXPECT_TRUE(Playing("br-qz-108", KWO::StreamGroup::FX));
  ASSERT_TRUE(child.wait_fade_gone());

  struct Step {
    const char* ingredient;
    int stored;
  };
  for (const Step step : {Step{"TortillaStack", 1}, Step{"ChilliBottle", 2}, Step{"BeansTin", 3}}) {
    ASSERT_TRUE(play.TapWhenReady(step.ingredient));
    child.step();
    EXPECT_EQ(play.Stored(), step.stored) << step.ingredient;
  }
  ASSERT_TRUE(play.TapWhenReady("CornCob"));
  ASSERT_TRUE(child.wait_until("the corn scene", [&] { return child.active_scene() == "CornCleaning"; }));
  child.step();
  EXPECT_TRUE(Playing("br-qz-115", KWO::StreamGroup::FX));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(play.PickTheCorn());

  ASSERT_TRUE(child.wait_until("the hub again", [&] { return child.active_scene() == "CookingScene"; }));
  EXPECT_EQ(play.Stored(), 4);
  // The finished steps are placed first (0.15 s), then the corn bowl's line.
  EXPECT_TRUE(child.wait_until("the corn bowl's line", [] { return Playing("br-qz-118", KWO::StreamGroup::FX); }, 30));
  ASSERT_TRUE(child.wait_fade_gone());
  EXPECT_FALSE(Cooking::CookingController::Instance()->m_Corn->object().active_self()) << "the bowl took the cob's place";
  ASSERT_TRUE(play.TapWhenReady("CornBowl"));
  ASSERT_TRUE(child.wait_for_scene("SlicingVegetables", kLongWait));

  EXPECT_EQ(play.Stored(), 4);
  EXPECT_TRUE(play.NoErrors());
  EXPECT_EQ(child.scene_log(),
            "scene: Map\nscene: CookingScene\nscene: CornCleaning\nscene: CookingScene\nscene: SlicingVegetables\n");
  child.keep_run("BurritoHub");
}

// From a store holding 6 (the meat fried): the hub opens on the fried meat,
// its bowl spreads it, three taps fold the tortilla, and the finished burrito
// leaves the progress cleared for the map.
TEST(BurritoFlow, FromTheFriedMeatTheChildFoldsTheBurritoAndTheMapReturns) {
  BurritoChild play;
  ScriptedChild& child = play.child;
  child.engine().prefs().set_int(Cooking::kProgressKey, 6);
  ASSERT_TRUE(play.EnterTheHub());
  ASSERT_TRUE(child.wait_fade_gone());
  auto& bowl = play.Script<Cooking::CookMeatController>("FriedMeatBowl");
  ASSERT_TRUE(child.wait_until("the fried meat to be tappable", [&] { return bowl.isActive; }));
  ASSERT_TRUE(child.tap("FriedMeatBowl"));
  child.step();
  EXPECT_FALSE(bowl.isActive);

  auto& folding = play.Script<Cooking::TortillaController>("FoldingTortilla");
  for (int fold = 0; fold < 3; ++fold) {
    ASSERT_TRUE(child.wait_until("fold " + std::to_string(fold) + " to be tappable", [&] {
      return folding.isActive && folding.stage == fold && folding.m_Collider->enabled();
    }, kLongWait));
    ASSERT_TRUE(child.tap("FoldingTortilla"));
    child.step();
    EXPECT_EQ(folding.stage, fold + 1);
  }
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
  EXPECT_EQ(play.Stored(), std::nullopt);
  EXPECT_EQ(child.engine().prefs().get_int(Cooking::kCookedKey), 1);
  EXPECT_TRUE(play.NoErrors());
  EXPECT_EQ(child.scene_log(), "scene: Map\nscene: CookingScene\nscene: Map\n");
  child.keep_run("BurritoFold");
}

// From a store holding 5 (the vegetables sliced): the tortilla, the sauce,
// the beans and the corn are placed at once, the vegetable bowl stands in for
// the pepper and waits for the child, whose tap sends the burrito on to the meat.
TEST(BurritoFlow, FromTheSlicedVegetablesTheHubPlacesTheFillingAndSendsTheChildToTheMeat) {
  BurritoChild play;
  ScriptedChild& child = play.child;
  child.engine().prefs().set_int(Cooking::kProgressKey, 5);
  ASSERT_TRUE(play.EnterTheHub());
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
  ASSERT_TRUE(play.TapWhenReady("VegetableBowl"));
  ASSERT_TRUE(child.wait_for_scene("MeatCooking", kLongWait));
  EXPECT_EQ(play.Stored(), 5);
  EXPECT_TRUE(play.NoErrors());
  EXPECT_EQ(child.scene_log(), "scene: Map\nscene: CookingScene\nscene: MeatCooking\n");
}

// A child who taps, drags, double taps and presses escape at random leaves
// no error behind in the hub (entered from the map, as a child enters it)
// or in the corn scene.
TEST(BurritoFlow, TheHubSurvivesRandomInput) {
  for (const int stored : {0, 4, 6}) {
    SCOPED_TRACE(stored);
    BurritoChild play;
    if (stored > 0) play.child.engine().prefs().set_int(Cooking::kProgressKey, stored);
    ASSERT_TRUE(play.EnterTheHub());
    test_support::PlayAtRandom(play.child, "CookingScene", 42 + static_cast<unsigned>(stored), 150);
    play.child.step(120);
    EXPECT_TRUE(play.NoErrors());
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
