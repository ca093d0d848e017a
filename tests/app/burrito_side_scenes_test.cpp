#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <string>
#include <string_view>

#include "engine/core/scene_object.hpp"
#include "game/burrito/drink/other_ingradient_script.hpp"
#include "game/burrito/drink/spatula_script.hpp"
#include "game/burrito/drink/sunsgrita_controller.hpp"
#include "game/burrito/drink/vegetable_for_sunsgrita_script.hpp"
#include "game/burrito/meat/meat_script.hpp"
#include "game/burrito/meat/raw_meat_script.hpp"
#include "game/burrito/meat/timer_controller.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/slicing/vegetable_script.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "game/shell/map/map_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/finger_manager.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "support/child/random_gestures.hpp"
#include "support/child/scripted_child.hpp"

namespace {

constexpr int kLongWait = 1800;

// A side scene of the burrito entered from the map, as the hub sends the
// child there, played only through real input.
class SideSceneChild {
 public:
  explicit SideSceneChild(std::string start_scene = "Map") : child({.seed = 1, .start_scene = std::move(start_scene)}) {}

  test_support::ScriptedChild child;

  ::testing::AssertionResult Enter(KWO::Scenes scene, std::string_view name) {
    if (auto map = child.wait_for_scene("Map"); !map) return map;
    bool started = false;
    child.find("MapController")->get_component<KWO::MapController>()->OnStart.add_listener([&] { started = true; });
    if (auto ready = child.wait_until("the map to start", [&] { return started; }); !ready) return ready;
    KWO::SceneLoader::SwitchToScene(scene);
    return child.wait_for_scene(name);
  }
  template <class T>
  T& Script(std::string_view name) {
    return *child.find(name)->get_component<T>();
  }
  ::testing::AssertionResult TapWhen(std::string_view name, const std::function<bool()>& ready) {
    if (auto armed = child.wait_until(std::string(name) + " to take a tap", ready, kLongWait); !armed) return armed;
    return child.tap(name);
  }
  // The meat to the board, every piece into the pan, fifteen minutes, start.
  ::testing::AssertionResult FryTheMeat() {
    auto& meat = Script<Cooking::MeatScript>("Meat");
    if (auto done = TapWhen("Meat", [&] { return meat.isActive; }); !done) return done;
    // Each piece slides into the pan before the next tap, as a child waits for it.
    for (int i = 0; i < 6; ++i) {
      const std::string name = "RawMeat" + std::to_string(i);
      auto& piece = Script<Cooking::RawMeatScript>(name);
      if (auto done = TapWhen(name, [&] { return piece.isActive; }); !done) return done;
      child.step(40);
    }
    auto& timer = Script<Cooking::TimerController>("Timer");
    const auto plusAwake = [&] { return timer.plusButton->interactable(); };
    if (auto done = child.wait_until("the plus button to wake", plusAwake, kLongWait); !done) return done;
    for (int press = 0; press < 3; ++press) {
      if (auto done = child.tap("HobCanvas/TimerPanel/Plus"); !done) return done;
      child.step(2);
    }
    if (timer.givenTime != 900) return ::testing::AssertionFailure() << "the timer shows " << timer.givenTime;
    child.step(2);
    if (timer.minutesText->text() != "15") {
      return ::testing::AssertionFailure() << "the minutes read " << timer.minutesText->text();
    }
    if (auto done = child.tap("HobCanvas/TimerPanel/Start"); !done) return done;
    return ::testing::AssertionSuccess();
  }
  // Three tomatoes, the orange and the lime, the three further ingredients,
  // the spatula.
  ::testing::AssertionResult MakeTheDrink() {
    for (const char* fruit :
         {"Products/Tomato0", "Products/Tomato1", "Products/Tomato2", "Products/Orange", "Products/Lime"}) {
      auto& script = Script<Cooking::VegetableForSunsgritaScript>(fruit);
      if (auto done = TapWhen(fruit, [&] { return script.isActive; }); !done) return done;
    }
    for (const char* ingredient : {"Sugar", "Salt", "Peper"}) {
      auto& script = Script<Cooking::OtherIngradientScript>(ingredient);
      if (auto done = TapWhen(ingredient, [&] { return script.IsActive(); }); !done) return done;
    }
    auto& spatula = Script<Cooking::SpatulaScript>("Spatula");
    if (auto done = TapWhen("Spatula", [&] { return spatula.isActive; }); !done) return done;
    return ::testing::AssertionSuccess();
  }
  static bool Playing(std::string_view name, KWO::StreamGroup group = KWO::StreamGroup::FX) {
    return KWO::Audio::AudioControllerBase::GetGroup(static_cast<int>(group)).FindPlaying(name, false) != nullptr;
  }
  // One of the scene's data object's background tracks plays.
  bool MusicPlaying(std::string_view holder) {
    for (const std::string& track : Script<DataScript>(holder).backroundMusicList) {
      if (Playing(track, KWO::StreamGroup::MUSIC)) return true;
    }
    return false;
  }
  // The scene file loads whole: no field of it is skipped.
  ::testing::AssertionResult NoSceneWarnings() {
    for (const auto& record : child.log().records()) {
      if (record.message.find(".scene.json") != std::string::npos) return ::testing::AssertionFailure() << record.message;
    }
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult NoErrors() {
    for (const auto& record : child.log().records()) {
      if (record.level >= engine::LogLevel::Error) return ::testing::AssertionFailure() << record.message;
    }
    return ::testing::AssertionSuccess();
  }
};

TEST(BurritoSideScenes, TheFiveVegetablesAreCutAndTheHubComesBackStoringFive) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(KWO::Scenes::SlicingVegetables, "SlicingVegetables"));
  EXPECT_TRUE(play.child.wait_until("the opening line", [] { return SideSceneChild::Playing("br-qz-121"); }, 30));
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Vegetable" + std::to_string(i);
    auto& vegetable = play.Script<Cooking::VegetableScript>(name);
    ASSERT_TRUE(play.TapWhen(name, [&] { return vegetable.isActive; }));
  }
  ASSERT_TRUE(play.child.wait_for_scene("CookingScene", kLongWait));
  EXPECT_EQ(Cooking::StoredProgress(), 5);
  EXPECT_TRUE(play.NoErrors());
}

TEST(BurritoSideScenes, TheMeatIsCutFriedOnTheHobTimerAndTheDrinkSceneComesStoringSix) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(KWO::Scenes::MeatCooking, "MeatCooking"));
  EXPECT_TRUE(play.child.wait_until("the opening line", [] { return SideSceneChild::Playing("br-qz-126"); }, 30));
  ASSERT_TRUE(play.FryTheMeat());
  ASSERT_TRUE(play.child.wait_for_scene("Sunsgrita", kLongWait));
  EXPECT_EQ(Cooking::StoredProgress(), 6);
  EXPECT_TRUE(play.NoErrors());
}

TEST(BurritoSideScenes, TheDrinkIsMadeInItsEighteenStagesAndTheHubComesBack) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(KWO::Scenes::Sunsgrita, "Sunsgrita"));
  EXPECT_TRUE(play.child.wait_until("the opening line", [] { return SideSceneChild::Playing("jy-55"); }, 30));
  EXPECT_TRUE(play.child.wait_until("the music", [&] { return play.MusicPlaying("SunsgritaController"); }, 30));
  ASSERT_TRUE(play.MakeTheDrink());
  ASSERT_TRUE(play.child.wait_for_scene("CookingScene", kLongWait * 2));
  EXPECT_TRUE(play.NoErrors());
}

// Kept as tests/e2e/burrito_meat_drink.input (the screenshot tests replay it
// from the frying scene): the full pan, the drink, the hub.
TEST(BurritoSideScenes, TheFryingSceneLeadsThroughTheDrinkToTheHub) {
  SideSceneChild play("MeatCooking");
  ASSERT_TRUE(play.child.wait_for_scene("MeatCooking"));
  ASSERT_TRUE(play.FryTheMeat());
  ASSERT_TRUE(play.child.wait_for_scene("Sunsgrita", kLongWait));
  ASSERT_TRUE(play.MakeTheDrink());
  ASSERT_TRUE(play.child.wait_for_scene("CookingScene", kLongWait * 2));
  EXPECT_TRUE(play.NoErrors());
  play.child.keep_run("BurritoMeatDrink");
}

// A fresh run that has not been to a scene with fingers: the drink's tap hint
// still finds its finger.
TEST(BurritoSideScenes, TheDrinksTapHintShowsItsFingerInAFreshRun) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(KWO::Scenes::Sunsgrita, "Sunsgrita"));
  auto& tomato = play.Script<Cooking::VegetableForSunsgritaScript>("Products/Tomato0");
  ASSERT_TRUE(play.child.wait_until("the tomatoes to take taps", [&] { return tomato.isActive; }, kLongWait));
  play.child.step(240);
  EXPECT_TRUE(KWO::FingerManager::StateOf().fingerPrefab);
  EXPECT_FALSE(KWO::FingerManager::StateOf().fingerList.empty()) << "the tap hint took a finger";
  EXPECT_TRUE(play.NoErrors());
}

struct RandomRun {
  KWO::Scenes scene;
  const char* name;
};

class BurritoSideSceneUnderRandomInput : public ::testing::TestWithParam<RandomRun> {};

TEST_P(BurritoSideSceneUnderRandomInput, TapsDragsDoubleTapsAndEscapeLogNoError) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(GetParam().scene, GetParam().name));
  test_support::PlayRandomGestures(play.child, play.child.screen_point(engine::Vector3{-8.5F, -4.8F, 0}),
                                   play.child.screen_point(engine::Vector3{8.5F, 4.8F, 0}), 11, 150, 20,
                                   [&] { return play.child.active_scene() == GetParam().name; });
  play.child.key(engine::KeyCode::Escape);
  play.child.step(180);
  EXPECT_TRUE(play.NoSceneWarnings());
  EXPECT_TRUE(play.NoErrors());
}

INSTANTIATE_TEST_SUITE_P(Scenes, BurritoSideSceneUnderRandomInput,
                         ::testing::Values(RandomRun{KWO::Scenes::SlicingVegetables, "SlicingVegetables"},
                                           RandomRun{KWO::Scenes::MeatCooking, "MeatCooking"},
                                           RandomRun{KWO::Scenes::Sunsgrita, "Sunsgrita"}),
                         [](const ::testing::TestParamInfo<RandomRun>& info) { return std::string(info.param.name); });

}  // namespace
