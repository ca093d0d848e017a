#include <gtest/gtest.h>

#include <functional>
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
  test_support::ScriptedChild child{{.seed = 1, .start_scene = "Map"}};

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
  static bool Playing(std::string_view name) {
    return KWO::Audio::AudioControllerBase::GetGroup(0).FindPlaying(name, false) != nullptr;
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
  auto& meat = play.Script<Cooking::MeatScript>("Meat");
  ASSERT_TRUE(play.TapWhen("Meat", [&] { return meat.isActive; }));
  // Each piece slides into the pan before the next tap, as a child waits for it.
  for (int i = 0; i < 6; ++i) {
    const std::string name = "RawMeat" + std::to_string(i);
    auto& piece = play.Script<Cooking::RawMeatScript>(name);
    ASSERT_TRUE(play.TapWhen(name, [&] { return piece.isActive; }));
    play.child.step(40);
  }
  auto& timer = play.Script<Cooking::TimerController>("Timer");
  ASSERT_TRUE(play.child.wait_until("the plus button to wake", [&] { return timer.plusButton->interactable(); }, kLongWait));
  for (int press = 0; press < 3; ++press) {
    ASSERT_TRUE(play.child.tap("HobCanvas/TimerPanel/Plus"));
    play.child.step(2);
  }
  EXPECT_EQ(timer.givenTime, 900);
  play.child.step(2);
  EXPECT_EQ(timer.minutesText->text(), "15");
  ASSERT_TRUE(play.child.tap("HobCanvas/TimerPanel/Start"));
  ASSERT_TRUE(play.child.wait_for_scene("Sunsgrita", kLongWait));
  EXPECT_EQ(Cooking::StoredProgress(), 6);
  EXPECT_TRUE(play.NoErrors());
}

TEST(BurritoSideScenes, TheDrinkIsMadeInItsEighteenStagesAndTheHubComesBack) {
  SideSceneChild play;
  ASSERT_TRUE(play.Enter(KWO::Scenes::Sunsgrita, "Sunsgrita"));
  EXPECT_TRUE(play.child.wait_until("the opening line", [] { return SideSceneChild::Playing("jy-55"); }, 30));
  for (const char* fruit : {"Products/Tomato0", "Products/Tomato1", "Products/Tomato2", "Products/Orange", "Products/Lime"}) {
    auto& script = play.Script<Cooking::VegetableForSunsgritaScript>(fruit);
    ASSERT_TRUE(play.TapWhen(fruit, [&] { return script.isActive; }));
  }
  for (const char* ingredient : {"Sugar", "Salt", "Peper"}) {
    auto& script = play.Script<Cooking::OtherIngradientScript>(ingredient);
    ASSERT_TRUE(play.TapWhen(ingredient, [&] { return script.IsActive(); }));
  }
  auto& spatula = play.Script<Cooking::SpatulaScript>("Spatula");
  ASSERT_TRUE(play.TapWhen("Spatula", [&] { return spatula.isActive; }));
  ASSERT_TRUE(play.child.wait_for_scene("CookingScene", kLongWait * 2));
  EXPECT_TRUE(play.NoErrors());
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
