/*
 * Checks the map screen in time: when houses and dish buttons pop up, when the map announces that
 * it is ready, and how a dish is started automatically afterwards. MapTest builds an inactive map,
 * opens it and records what happens on each stepped frame. AutoStartTest adds the manager that
 * shuffles the dishes, pulses them in turn and switches scene when its timer ends. Its tests raise
 * the map's OnStart themselves instead of waiting for the opening to play. The random generator is
 * seeded, since the shuffle depends on it.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "game/shell/map/dish_on_click_controller.hpp"
#include "game/shell/map/map_controller.hpp"
#include "game/shell/map/scene_start_manager.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_stream.hpp"
#include "shell_fixture.hpp"

namespace KWO::testing {
namespace {

using engine::Ref;

// Reads x alone, which is enough here because the buttons are scaled evenly on all axes.
float ScaleOf(const engine::Component& component) { return component.object().transform().local_scale().x; }

class MapTest : public ShellTest {
 protected:
  // A fixed seed makes the dish order the same on each run.
  MapTest() { engine_.random().seed(7); }

  // Houses start at scale 0 so that Watch can notice the first frame on which they grow.
  engine::ui::Button& House(const std::string& name) {
    engine::SceneObject& object = engine_.create_object(name, &root_->transform());
    object.transform().set_local_scale({0, 0, 0});
    return object.add_component<engine::ui::Button>();
  }
  Ref<DishOnClickController> Dish(const std::string& name, Scenes scene) {
    engine::SceneObject& object = engine_.create_object(name, &root_->transform());
    auto& dish = object.add_component<DishOnClickController>();
    dish._clickScene = scene;
    // Stores a plain pointer, so the component has to outlive the calls to Watch.
    watched_.push_back(&dish);
    return dish.ref_as<DishOnClickController>();
  }
  // The map of the scene: four dishes under the mascot's house, two under the second.
  MapController& BuildMap() {
    auto& map = root_->add_component<MapController>();
    map.gubboHouseBtn = House("GubboHouse").ref_as<engine::ui::Button>();
    map.gmHouseBtn = House("GmHouse").ref_as<engine::ui::Button>();
    map.recipesBtnGubbo = {Dish("Blin", Scenes::Blin), Dish("Keks", Scenes::Keks), Dish("Tort", Scenes::Tort),
                           Dish("Egg", Scenes::Egg)};
    map.recipesBtnGM = {Dish("IceCream", Scenes::IceCream), Dish("NewJam", Scenes::NewJam)};
    watched_.push_back(map.gubboHouseBtn.get());
    watched_.push_back(map.gmHouseBtn.get());
    // The listener reads start_ when the event fires, not when it is added, so Open must have set
    // the time origin by then.
    map.OnStart.add_listener([this] { on_start_at_ = Now() - start_; });
    return map;
  }
  // Activates the map and steps to its first frame (its Start), the time origin.
  void Open() {
    root_->set_active(true);
    Step();
    start_ = Now();
  }
  // Steps for `seconds`, noting when each watched object started growing
  // (the frame before its scale first left 0) and the pitch of each new blip.
  void Watch(double seconds) {
    const double end = Now() + seconds;
    // The small tolerance keeps rounding in the summed frame times from adding one extra step.
    while (Now() + 1e-6 < end) {
      Step();
      for (const engine::Component* component : watched_) {
        const std::string& name = component->object().name();
        // Growth is first seen one frame after the tween began, so a frame is subtracted: a scale
        // seen above 0 at 1.3 s is recorded as 1.2. Later frames leave the first entry alone.
        if (!grew_at_.contains(name) && ScaleOf(*component) > 0) grew_at_[name] = Now() - kDt - start_;
      }
      for (const auto& stream : Audio::AudioControllerBase::GetGroup(0).Elements()) {
        // The set keeps a pitch once, however many frames the same sound is seen playing.
        if (stream->IsPlayingClip("ikonka")) pitches_.insert(stream->source()->pitch());
      }
    }
  }

  engine::SceneObject* root_ = &Inactive("Map");
  std::vector<const engine::Component*> watched_;
  std::map<std::string, double> grew_at_;
  std::set<float> pitches_;
  double start_ = 0;
  // Stays at -1 until the event fires, so a missing event cannot be taken for a valid time.
  double on_start_at_ = -1;
};

TEST_F(MapTest, DishButtonsShrinkToNothingAtCreation) {
  MapController& map = BuildMap();
  std::vector<Ref<DishOnClickController>> dishes = map.recipesBtnGubbo;
  dishes.insert(dishes.end(), map.recipesBtnGM.begin(), map.recipesBtnGM.end());
  // The scale is forced to 1 before activation, so a 0 afterwards can only come from the map
  // opening. One step is early enough, as the first dish grows after 1.2 s.
  for (const auto& dish : dishes) dish->object().transform().set_local_scale({1, 1, 1});
  root_->set_active(true);
  Step();
  for (const auto& dish : dishes) EXPECT_EQ(ScaleOf(*dish), 0.F) << dish->object().name();
}

// In both groups the first dish follows its house by 1.2 s and further dishes come 0.2 s apart:
// house at 2.2, then 3.4 and 3.6. OnStart follows the last dish by another 0.2 s, at 3.8. Watching
// for 4.5 s lets the last pop settle at scale 1.
TEST_F(MapTest, OpeningTimeline) {
  BuildMap();
  Open();
  Watch(4.5);
  const std::map<std::string, double> expected = {
      {"GubboHouse", 0.0}, {"Blin", 1.2},     {"Keks", 1.4},     {"Tort", 1.6}, {"Egg", 1.8},
      {"GmHouse", 2.2},    {"IceCream", 3.4}, {"NewJam", 3.6}};
  // Comparing the sizes first catches a button that never grew, which the loop below would
  // otherwise look up as time 0.
  ASSERT_EQ(grew_at_.size(), expected.size());
  for (const auto& [name, at] : expected) EXPECT_NEAR(grew_at_[name], at, 1e-4) << name;
  EXPECT_NEAR(on_start_at_, 3.8, 1e-4);
  EXPECT_FALSE(pitches_.empty());
  for (const float pitch : pitches_) {
    EXPECT_GE(pitch, DishOnClickController::kMinPitch);
    EXPECT_LE(pitch, DishOnClickController::kMaxPitch);
  }
  for (const engine::Component* component : watched_) EXPECT_FLOAT_EQ(ScaleOf(*component), 1.F);
}

TEST_F(MapTest, AHouseStopsBeingInteractableWhenItsPopEnds) {
  MapController& map = BuildMap();
  Open();
  Watch(0.5);
  EXPECT_TRUE(map.gubboHouseBtn->interactable());
  // The pop overshoots: halfway through the first second the house is larger than its final size,
  // and it can still be pressed.
  EXPECT_GT(ScaleOf(*map.gubboHouseBtn), 1.F);
  Watch(0.5);
  EXPECT_FALSE(map.gubboHouseBtn->interactable());
  EXPECT_FLOAT_EQ(ScaleOf(*map.gubboHouseBtn), 1.F);
  // The second house does not begin its pop until 2.2 s, so after one second it has not been
  // switched off yet.
  EXPECT_TRUE(map.gmHouseBtn->interactable());
}

// The hide comes 0.3 s into a show lasting 1 s. If the show tween were left running it would raise
// the scale again, and the dish would not be at 0 after the 0.2 s hide.
TEST_F(MapTest, HidingDropsRunningTweensAndShrinks) {
  Ref<DishOnClickController> dish = Dish("Blin", Scenes::Blin);
  root_->set_active(true);
  dish->ShowBtn(true, 1.F);
  Step(3);
  dish->ShowBtn(false, 0.2F);
  Step(3);
  EXPECT_EQ(ScaleOf(*dish), 0.F);
}

// A pulsing manager over `count` dish buttons at scale 1, seeded.
class AutoStartTest : public MapTest {
 protected:
  // The count may be at most five, the number of scenes listed here. The fields are set before the
  // map is activated, because the manager shuffles scenesList in its first frame; the order is
  // therefore final once this returns.
  SceneStartManager& Manager(int count, float between, float timer) {
    const std::vector<Scenes> dishes = {Scenes::Blin, Scenes::Keks, Scenes::Tort, Scenes::Egg, Scenes::Ekler};
    auto& map = root_->add_component<MapController>();
    auto& manager = root_->add_component<SceneStartManager>();
    for (int i = 0; i < count; ++i) {
      manager.scenesList.push_back(Dish(SceneName(dishes[static_cast<std::size_t>(i)]), dishes[static_cast<std::size_t>(i)]));
    }
    manager.mapController = map.ref_as<MapController>();
    manager.scale = 1.2F;
    manager.timeBetweenPulsing = between;
    manager.timerAutoClick = timer;
    root_->set_active(true);
    Step();  // Start: the map hides the dishes, the manager shuffles
    for (const auto& dish : manager.scenesList) dish->object().transform().set_local_scale({1, 1, 1});
    return manager;
  }
  // Raises the map's OnStart and steps until a switch starts (at most
  // `seconds`): the dishes that grew above scale 1, the switch's time and target.
  void Run(SceneStartManager& manager, double seconds) {
    manager.mapController->OnStart.invoke();
    const double start = Now();
    while (Now() - start < seconds - 1e-6) {
      Step();
      for (const auto& dish : manager.scenesList) {
        // Resting dishes were put at exactly 1, so anything larger is a pulse. The set also keeps
        // dishes whose pulse has already ended.
        if (ScaleOf(*dish) > 1.F) pulsed_.insert(dish->_clickScene);
      }
      if (SceneLoaderBase::IsLoadingLevel()) {
        switched_at_ = Now() - start;
        target_ = SceneLoaderBase::GetTargetSceneName();
        // Stops at the first switch, so the recorded time and target are not overwritten. If no
        // switch comes, switched_at_ keeps its -1.
        return;
      }
    }
  }
  std::vector<Scenes> Order(const SceneStartManager& manager) {
    std::vector<Scenes> order;
    for (const auto& dish : manager.scenesList) order.push_back(dish->_clickScene);
    return order;
  }
  std::set<Scenes> pulsed_;
  double switched_at_ = -1;
  std::string target_;
};

// Pulses begin at 0, 1 and 2 s, so at 2.5 s the third dish is the current one and gets started.
// The fourth would have pulsed at 3 s.
TEST_F(AutoStartTest, TheThirdOfFiveStartsAtTheTimerAndTheLastTwoNeverPulse) {
  SceneStartManager& manager = Manager(5, 1.F, 2.5F);
  const std::vector<Scenes> order = Order(manager);
  Run(manager, 6);
  EXPECT_NEAR(switched_at_, 2.5, 1e-4);
  EXPECT_EQ(target_, SceneName(order[2]));
  EXPECT_EQ(pulsed_, (std::set<Scenes>{order[0], order[1], order[2]}));
}

// The fifth pulse begins at 4 s and the sequence does not wrap round: at 8 s the last dish is
// still the one chosen.
TEST_F(AutoStartTest, ALongTimerStartsTheLastOfTheShuffledOrder) {
  SceneStartManager& manager = Manager(5, 1.F, 8.F);
  const Scenes last = manager.scenesList.back()->_clickScene;
  Run(manager, 9);
  EXPECT_NEAR(switched_at_, 8, 1e-4);
  EXPECT_EQ(target_, SceneName(last));
  EXPECT_EQ(pulsed_.size(), 5u);
}

// Runs for twice the timer's length, so an attempt to start a dish from the empty list would have
// shown up as a switch or a logged error.
TEST_F(AutoStartTest, AnEmptyListStartsNothing) {
  SceneStartManager& manager = Manager(0, 1.F, 1.F);
  Run(manager, 2);
  EXPECT_LT(switched_at_, 0);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
}

TEST_F(AutoStartTest, ATapBeforeTheTimerIsTheOnlySwitchAndTheTimersRequestIsRefused) {
  SceneStartManager& manager = Manager(5, 1.F, 2.5F);
  // The last dish is not the one the timer would pick at 2.5 s, so the target name tells the two
  // requests apart.
  const Ref<DishOnClickController> tapped = manager.scenesList[4];
  manager.mapController->OnStart.invoke();
  // 23 steps are 2.3 s, just before the timer; the five steps after the tap carry on to 2.8 s,
  // past it. The late request is refused with one logged error and the tapped dish stays the
  // target.
  for (int i = 0; i < 23; ++i) Step();
  tapped->on_pointer_down();
  Step(5);
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), SceneName(tapped->_clickScene));
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "There is still a transition"));
}

TEST_F(AutoStartTest, TheShuffleIsSeededAndPermutesTheList) {
  SceneStartManager& manager = Manager(5, 1.F, 2.5F);
  const std::vector<Scenes> order = Order(manager);
  EXPECT_THAT(order, ::testing::UnorderedElementsAre(Scenes::Blin, Scenes::Keks, Scenes::Tort, Scenes::Egg, Scenes::Ekler));
  // A shuffle may by chance return the original order, so this check relies on the fixed seed.
  EXPECT_NE(order, (std::vector<Scenes>{Scenes::Blin, Scenes::Keks, Scenes::Tort, Scenes::Egg, Scenes::Ekler}));
}

}  // namespace
}  // namespace KWO::testing
