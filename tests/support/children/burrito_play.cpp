/*
 * Plays the burrito game from the map to the finished dish and back, by taps and swipes alone. The
 * helpers wait until the game's own scripts say an object takes input, then tap it, and return an
 * AssertionResult that tells which step failed. The Play functions chain them: three ingredients,
 * the corn, the vegetables, the meat, the drink and the folding, with returns to the CookingScene
 * hub along the way. The progress stored in the preferences is checked as they go; it must rise
 * from 1 to 6 and then be gone.
 */
#include "burrito_play.hpp"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/prefs/preference_store.hpp"
#include "game/burrito/corn/calculate_corn.hpp"
#include "game/burrito/drink/other_ingradient_script.hpp"
#include "game/burrito/drink/spatula_script.hpp"
#include "game/burrito/drink/vegetable_for_sunsgrita_script.hpp"
#include "game/burrito/folding/cook_meat_controller.hpp"
#include "game/burrito/folding/tortilla_controller.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/burrito/meat/meat_script.hpp"
#include "game/burrito/meat/raw_meat_script.hpp"
#include "game/burrito/meat/timer_controller.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/slicing/vegetable_script.hpp"
#include "game/rolls/data/data_script.hpp"
#include "map_start.hpp"
#include "service/content/audio/audio_controller_base.hpp"

namespace burrito_testing {

namespace {

using PaintingSpriteNamespace::CalculateCorn;

// The screen points of each grain's middle pixel, grouped by the grain's
// row in the picture and ordered by column.
std::vector<std::vector<engine::Vector2>> GrainRows(const ScriptedChild& child, const CalculateCorn& corn) {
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
    // For example, with bot -5, top 5 and h 100, py 49 gives -5 + 50 * 10 / 100 = 0.
    const float wy = corn.bot + (static_cast<float>(py) + 1) * (corn.top - corn.bot) / static_cast<float>(h);
    // Grains whose middles fall in the same band of 10 pixels share a swipe: py 30 to 39 all go to
    // key 3. The map keeps the bands in ascending order.
    rows[py / 10].push_back({px, child.screen_point(engine::Vector3{wx, wy, 0})});
  }
  std::vector<std::vector<engine::Vector2>> paths;
  for (auto& [row, grains] : rows) {
    // Sorted by column so that the swipe runs one way along the row; only the column is compared,
    // so the points need no ordering of their own.
    std::ranges::sort(grains, {}, &std::pair<int, engine::Vector2>::first);
    std::vector<engine::Vector2>& path = paths.emplace_back();
    for (const auto& grain : grains) path.push_back(grain.second);
  }
  return paths;
}

// Waits for the scene, then for its first line.
void EnterSideScene(ScriptedChild& child, std::string_view scene, std::string_view line, int frames) {
  // A fatal failure here leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  // The line then has 30 frames, half a second, to start; missing it fails the test but lets the
  // play go on.
  ASSERT_TRUE(child.wait_for_scene(scene, frames));
  EXPECT_TRUE(child.wait_until(std::string(scene) + "'s first line", [line] { return Playing(line); }, 30));
}

}  // namespace

std::optional<int> Stored(ScriptedChild& child) {
  // An absent key gives nullopt rather than a default number, so a finished dish can be told from
  // stored progress.
  if (!child.engine().prefs().has_key(Cooking::kProgressKey)) return std::nullopt;
  return child.engine().prefs().get_int(Cooking::kProgressKey);
}

bool Playing(std::string_view name, KWO::StreamGroup group) {
  return KWO::Audio::AudioControllerBase::GetGroup(static_cast<int>(group)).FindPlaying(name, false) != nullptr;
}

bool MusicPlaying(ScriptedChild& child, std::string_view holder) {
  return std::ranges::any_of(Script<DataScript>(child, holder).backroundMusicList,
                             [](const std::string& track) { return Playing(track, KWO::StreamGroup::MUSIC); });
}

::testing::AssertionResult NoErrors(const ScriptedChild& child) {
  for (const auto& record : child.log().records()) {
    if (record.level >= engine::LogLevel::Error) return ::testing::AssertionFailure() << record.message;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult EnterTheHub(ScriptedChild& child) {
  if (auto map = child.wait_for_scene("Map"); !map) return map;
  if (auto started = app_testing::WaitForTheMapToStart(child); !started) return started;
  if (auto tapped = child.tap("Dishes/CookingScene"); !tapped) return tapped;
  // Returns as soon as the scene is active; its transition and fade may still be running, so
  // PlayToTheMeat waits for both.
  return child.wait_until("the hub to be entered", [&] { return child.active_scene() == "CookingScene"; });
}

::testing::AssertionResult TapWhen(ScriptedChild& child, std::string_view name, const std::function<bool()>& ready) {
  // Holds the tap back until ready is true, for at most kLongWait frames. The tap returns with its
  // release still queued, so callers step a frame before they check its effect.
  if (auto armed = child.wait_until(std::string(name) + " to take a tap", ready, kLongWait); !armed) return armed;
  return child.tap(name);
}

::testing::AssertionResult TapWhenReady(ScriptedChild& child, std::string_view name) {
  // The script is looked up before the wait, so the ingredient must already be in the scene when
  // this is called.
  auto& ingredient = Script<Cooking::IngredientControllerBase>(child, name);
  return TapWhen(child, name, [&] { return ingredient.executable; });
}

::testing::AssertionResult PickTheCorn(ScriptedChild& child) {
  auto& corn = Script<CalculateCorn>(child, "CornHolder/Cob");
  if (auto ready = child.wait_until("the cob to take touches", [&] { return corn.isActive; }, kLongWait); !ready) {
    return ready;
  }
  for (const std::vector<engine::Vector2>& row : GrainRows(child, corn)) {
    // An inactive cob means the corn is done, so leftover rows are skipped; a cob still active
    // after the last row is the failure below.
    if (!corn.isActive) break;
    child.drag(row, 6);
    child.step(2);
  }
  if (corn.isActive) return ::testing::AssertionFailure() << "the swipes picked " << corn.m_CountGrain << " grains";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SliceTheVegetables(ScriptedChild& child) {
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Vegetable" + std::to_string(i);
    auto& vegetable = Script<Cooking::VegetableScript>(child, name);
    if (auto done = TapWhen(child, name, [&] { return vegetable.isActive; }); !done) return done;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult FryTheMeat(ScriptedChild& child) {
  auto& meat = Script<Cooking::MeatScript>(child, "Meat");
  if (auto done = TapWhen(child, "Meat", [&] { return meat.isActive; }); !done) return done;
  // Each piece slides into the pan before the next tap, as a child waits for it.
  for (int i = 0; i < 6; ++i) {
    const std::string name = "RawMeat" + std::to_string(i);
    auto& piece = Script<Cooking::RawMeatScript>(child, name);
    if (auto done = TapWhen(child, name, [&] { return piece.isActive; }); !done) return done;
    child.step(40);
  }
  auto& timer = Script<Cooking::TimerController>(child, "Timer");
  const auto plusAwake = [&] { return timer.plusButton->interactable(); };
  if (auto done = child.wait_until("the plus button to wake", plusAwake, kLongWait); !done) return done;
  // Three presses must bring givenTime to 900, which the label shows as 900 / 60 = 15 minutes. The
  // two frames after each press let its release land before the next one.
  for (int press = 0; press < 3; ++press) {
    if (auto done = child.tap("HobCanvas/TimerPanel/Plus"); !done) return done;
    child.step(2);
  }
  if (timer.givenTime != 900) return ::testing::AssertionFailure() << "the timer shows " << timer.givenTime;
  child.step(2);
  if (timer.minutesText->text() != "15") {
    return ::testing::AssertionFailure() << "the minutes read " << timer.minutesText->text();
  }
  return child.tap("HobCanvas/TimerPanel/Start");
}

::testing::AssertionResult MakeTheDrink(ScriptedChild& child) {
  // Each item is tapped only once its own script takes input: the fruit first, then the three
  // loose ingredients, and the spatula last.
  for (const char* fruit :
       {"Products/Tomato0", "Products/Tomato1", "Products/Tomato2", "Products/Orange", "Products/Lime"}) {
    auto& script = Script<Cooking::VegetableForSunsgritaScript>(child, fruit);
    if (auto done = TapWhen(child, fruit, [&] { return script.isActive; }); !done) return done;
  }
  for (const char* ingredient : {"Sugar", "Salt", "Peper"}) {
    auto& script = Script<Cooking::OtherIngradientScript>(child, ingredient);
    if (auto done = TapWhen(child, ingredient, [&] { return script.IsActive(); }); !done) return done;
  }
  auto& spatula = Script<Cooking::SpatulaScript>(child, "Spatula");
  return TapWhen(child, "Spatula", [&] { return spatula.isActive; });
}

::testing::AssertionResult FoldTheBurrito(ScriptedChild& child) {
  auto& bowl = Script<Cooking::CookMeatController>(child, "FriedMeatBowl");
  if (auto done = TapWhen(child, "FriedMeatBowl", [&] { return bowl.isActive; }); !done) return done;
  // The queued release needs this frame before the bowl can react; only then does isActive tell
  // whether the tap was taken.
  child.step();
  if (bowl.isActive) return ::testing::AssertionFailure() << "the fried meat's bowl still takes taps";
  auto& folding = Script<Cooking::TortillaController>(child, "FoldingTortilla");
  for (int fold = 0; fold < 3; ++fold) {
    // The stage must equal the fold's number, which ties each tap to one fold: stages go 0 to 1, 1
    // to 2 and 2 to 3, and the check after the tap requires exactly that one step.
    if (auto done = TapWhen(child, "FoldingTortilla", [&] {
          return folding.isActive && folding.stage == fold && folding.m_Collider->enabled();
        });
        !done) {
      return done << " (fold " << fold << ")";
    }
    child.step();
    if (folding.stage != fold + 1) return ::testing::AssertionFailure() << "fold " << fold << " left stage " << folding.stage;
  }
  return ::testing::AssertionSuccess();
}

void PlayToTheMeat(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_for_scene("CookingScene"));
  ASSERT_TRUE(child.wait_fade_gone());
  // Expects a fresh dish, since the first ingredient must store 1. The three count up to 3, the
  // corn makes it 4 and the vegetables 5, the last two read after the return to the hub.
  int stored = 0;
  for (const char* ingredient : {"TortillaStack", "ChilliBottle", "BeansTin"}) {
    ASSERT_TRUE(TapWhenReady(child, ingredient));
    child.step();
    EXPECT_EQ(Stored(child), ++stored) << ingredient;
  }
  ASSERT_TRUE(TapWhenReady(child, "CornCob"));
  ASSERT_TRUE(child.wait_for_scene("CornCleaning"));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(PickTheCorn(child));

  ASSERT_TRUE(child.wait_for_scene("CookingScene", kLongWait));
  EXPECT_EQ(Stored(child), 4);
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(TapWhenReady(child, "CornBowl"));
  ASSERT_NO_FATAL_FAILURE(EnterSideScene(child, "SlicingVegetables", "br-qz-121", kLongWait));
  ASSERT_TRUE(SliceTheVegetables(child));

  ASSERT_TRUE(child.wait_for_scene("CookingScene", kLongWait));
  EXPECT_EQ(Stored(child), 5);
  ASSERT_NO_FATAL_FAILURE(SendOnToTheMeat(child));
}

// Needs the hub with the vegetable bowl as the next ingredient, and ends in MeatCooking, where
// PlayFromTheMeat begins.
void SendOnToTheMeat(ScriptedChild& child) {
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(TapWhenReady(child, "VegetableBowl"));
  ASSERT_NO_FATAL_FAILURE(EnterSideScene(child, "MeatCooking", "br-qz-126", kLongWait));
}

void PlayFromTheMeat(ScriptedChild& child) {
  ASSERT_TRUE(FryTheMeat(child));

  ASSERT_NO_FATAL_FAILURE(EnterSideScene(child, "Sunsgrita", "jy-55", kLongWait));
  // Read on arrival in the drink scene: the meat leads straight there, so 6 is stored without a
  // return to the hub.
  EXPECT_EQ(Stored(child), 6);
  EXPECT_TRUE(child.wait_until("the drink's music", [&] { return MusicPlaying(child, "SunsgritaController"); }, 30));
  ASSERT_TRUE(MakeTheDrink(child));

  ASSERT_TRUE(child.wait_for_scene("CookingScene", kLongWait * 2));
  ASSERT_TRUE(child.wait_fade_gone());
  ASSERT_TRUE(FoldTheBurrito(child));
  ASSERT_TRUE(child.wait_for_scene("Map", kLongWait));
  // Finishing the dish removes the key; a stored 0 would fail here.
  EXPECT_EQ(Stored(child), std::nullopt);
  // A last pointer move marks the arrival on the map in the recording, so a
  // replay that runs 5 s past the script's last event reaches it.
  child.move(child.screen_point(engine::Vector3{0, 0, 0}));
  child.step();
}

void PlayToTheMap(ScriptedChild& child) {
  PlayToTheMeat(child);
  // A failed ASSERT in PlayToTheMeat returns only from that function, so without this check the
  // second half would run on in the wrong scene.
  if (!::testing::Test::HasFatalFailure()) PlayFromTheMeat(child);
}

}  // namespace burrito_testing
