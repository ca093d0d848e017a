/*
 * Plays three older jam scenes, sorting, stove and canning, without their scene files. Each
 * builder makes the objects, wires them into a controller on an inactive holder and stores that
 * holder; Open loads the scene, activates the holder and runs a step. The tests then hand touches,
 * collisions and animation events straight to the game's handlers and step the engine where the
 * game needs time. Progress is read from the controllers' Statics(), which outlive a scene, so a
 * second run must find them reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/code_templates.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/jam_legacy/jam.hpp"
#include "game/classic/jam_legacy/jam_in_bank.hpp"
#include "game/classic/jam_legacy/jam_items.hpp"
#include "game/classic/jam_legacy/jam_stove.hpp"
#include "jam_scene_fixture.hpp"
#include "support/code_scenes.hpp"

namespace classic_testing {
namespace {

using Stage = JamStove::Actions;

// The older jam set on fixture scenes "Jam", "JamStove" and "JamInBank",
// built in code over the shipped assets.
class OlderJam : public JamScene {
 protected:
  // The builders capture this and run later, when a scene is loaded, so the fixture has to outlive
  // every load.
  OlderJam() {
    std::vector<engine::BuildSettings::Entry> entries;
    for (const char* scene : {"InitScene", "Jam", "JamStove", "JamInBank", "NewJamStove", "NewJamInBank", "Eating"}) {
      entries.push_back({scene, std::string("Scenes/") + scene + ".scene.json"});
    }
    engine_.scenes().set_build_settings(engine::BuildSettings(entries));
    engine_.scenes().set_content_loader(scenes_);
    // A bare sprite stands in for the fruit and carries no tag or collider of its own; whatever
    // else a dropped item needs is added after it is spawned.
    engine_.resources().code_templates().add("Tests/OlderFruit", [](engine::SceneObject& root) {
      root.add_component<engine::SpriteRenderer>();
    });
    scenes_->builders["Jam"] = [this](engine::Engine&) { BuildSorting(); };
    scenes_->builders["JamStove"] = [this](engine::Engine&) { BuildStove(); };
    scenes_->builders["JamInBank"] = [this](engine::Engine&) { BuildCanning(); };
  }

  engine::SceneObject& Make(const std::string& name, engine::Vector3 at = {}, engine::SceneObject* parent = nullptr) {
    auto& made = engine_.create_object(name);
    if (parent) made.transform().set_parent(&parent->transform());
    made.transform().set_position(at);
    return made;
  }
  void Camera() {
    auto& camera = Make("Main Camera", {0, 0, -10}).add_component<engine::Camera>();
    camera.orthographic_size = 2.5F;
  }

  void BuildSorting() {
    Camera();
    auto& jam = engine_.create_object("Jam");
    // Inactive until Open, so the controller does not wake while its fields are still empty.
    jam.set_active(false);
    auto& sorting = jam.add_component<Jam>();
    sorting.basket = Make("Basket", {2, 1, 0}).ref();
    sorting.basket->add_component<engine::BoxCollider2D>();
    auto& dish = Make("Dish", {0, -1, 0});
    dish.add_component<engine::BoxCollider2D>();
    sorting.Dish = dish.ref();
    // These three marks are children of the dish, and so count among its children beside the
    // dropped items.
    for (const char* mark : {"Spawn", "Landing", "Centre"}) {
      sorting.PointList.push_back(Make(mark, {0.5F, -0.5F, 0}, &dish).transform().ref_as<engine::Transform>());
    }
    for (const char* mark : {"Over0", "Over1", "OverJar"}) {
      sorting.PointToBank.push_back(Make(mark, {-2, 1, 0}).transform().ref_as<engine::Transform>());
    }
    auto& jar = Make("банка", {-2, -1, 0});
    jar.set_tag("bank");
    jar.add_component<bankScript>();
    sorting.Bank = jar.ref();
    auto& roach = Make("Tarakan");
    // Hidden from the start: the roach test takes an active roach as the sign that a run has
    // begun.
    roach.set_active(false);
    roach.add_component<TarakanObj>();
    roach.add_component<KillTarakan>();
    sorting.Tarakan = roach.ref();
    auto& button = Make("BinButton", {3, -2, 0});
    button.add_component<ButtonBin>();
    sorting.Bin = Make("Bin", {3, -2, 0}, &button).ref();
    const auto fruit = engine_.resources().load<engine::Template>("Tests/OlderFruit");
    // Both lists hold the same template, so a wave can be dropped whichever list an item is drawn
    // from.
    sorting.FruitList = {fruit};
    sorting.OtherList = {fruit};
    holder_ = jam.ref();
  }

  void BuildStove() {
    Camera();
    auto& jar = Make("банка", {0, 0, 0});
    jar.set_tag("bank");
    // Two fruits are enough for the stove test, whose landing helper looks them up by the names
    // fruit0 and fruit1.
    for (int i = 0; i < 2; ++i) {
      auto& fruit = Make("fruit" + std::to_string(i), {0, 0, 0}, &jar);
      fruit.set_tag("fruit");
      fruit.add_component<JamStoveCollision>();
    }
    auto& events = Make("Events");
    events.add_component<EventSoundController>();
    auto& holder = engine_.create_object("JamStove");
    holder.set_active(false);
    auto& stove = holder.add_component<JamStove>();
    stove.Valve = Make("Valve", {3, 2, 0}).ref();
    // The starting height of -0.258 is also the height the colander must return to after its
    // second shake.
    stove.Colander = Make("дуршлаг1", {2.9F, -0.258F, 0}).ref();
    stove.ColanderUp = Make("ColanderUp", {}, stove.Colander.get()).ref();
    stove.ColanderHelp = Make("ColanderHelp", {}, stove.Colander.get()).ref();
    stove.ColanderHelp->add_component<engine::PolygonCollider2D>();
    stove.Water = Make("Water").ref();
    stove.Sugar = Make("Sugar").ref();
    stove.Glass = Make("Glass").ref();
    stove.Jug = Make("Jug").ref();
    stove.Bowl = Make("bowl", {-3, -0.5F, 0}).ref();
    stove.Fire = Make("Fire").ref();
    // Starts unlit, so that finding it active later proves the stove has lit it.
    stove.Fire->set_active(false);
    stove.Spoon = Make("Spoon").ref();
    stove.TimerHour = Make("TimerHour").ref();
    stove.Hour = Make("Hour", {}, stove.TimerHour.get()).ref();
    stove.Minutes = Make("Minutes", {}, stove.TimerHour.get()).ref();
    stove.Secund = Make("Secund", {}, stove.TimerHour.get()).ref();
    holder_ = holder.ref();
  }

  void BuildCanning() {
    Camera();
    auto& holder = engine_.create_object("JamInBank");
    holder.set_active(false);
    auto& canning = holder.add_component<JamInBank>();
    for (const char* name : JamInBank::kJarNames) canning.Bank.push_back(Make(name).ref());
    // The caps share one name, so a touch by name cannot choose a particular cap.
    for (int i = 0; i < JamInBank::kJars; ++i) Make(JamInBank::kCap).add_component<engine::BoxCollider2D>();
    auto& spoon = Make("Spoon");
    canning.spoonAnimator = spoon.add_component<engine::Animator>().ref_as<engine::Animator>();
    // Goes through the reference stored on the line above, which therefore has to be set first.
    canning.spoonAnimator->controller = engine_.resources().load<engine::AnimatorController>("Classic/Controllers/JamLadle");
    for (const char* part : {JamInBank::kWaterSprite, "Handle"}) {
      // Both sprites start at order 20, the base from which the canning test measures each jar's
      // shift.
      Make(part, {}, &spoon).add_component<engine::SpriteRenderer>().sorting_order = 20;
    }
    Make("Events").add_component<EventSoundController>();
    holder_ = holder.ref();
  }

  // Loads the fixture and wakes its controller once every object of it is in the scene.
  void Open(const std::string& scene) {
    Load(scene);
    // The builder has just replaced holder_, so this wakes the controller of the newly loaded
    // scene, on a second Open too.
    holder_->set_active(true);
    Step();
  }
  bool Said(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::FX); }

  void Touch(const std::string& name) {
    engine::gestures::TouchStart touch;
    // The picked object is filled in by hand, so no camera ray or collider takes part. The touch
    // goes to each controller that has a live instance, and no step is run: a test that needs time
    // to pass must step by itself.
    touch.picked = Find(name).ref();
    if (auto* jam = Jam::Statics().Instance.get()) jam->OnTouchStarted(touch);
    if (auto* stove = JamStove::Statics().Instance.get()) stove->OnTouchStarted(touch);
    if (auto* canning = JamInBank::Statics().Instance.get()) canning->OnTouchStarted(touch);
  }
  EventSoundController& Receiver() { return *Find("Events").get_component<EventSoundController>(); }
  int SpoonOrder(const char* part) { return Find(std::string("Spoon/") + part).get_component<engine::SpriteRenderer>()->sorting_order; }

  engine::Ref<engine::SceneObject> holder_;
  std::shared_ptr<test_support::CodeScenes> scenes_ = std::make_shared<test_support::CodeScenes>();
};

// A wave of ten items drops on a basket tap; the basket takes no tap while
// items lie in the dish; fruit presses start the cockroach at most once.
TEST_F(OlderJam, TheBasketWaitsForAnEmptyDishAndTheRoachRunsOnce) {
  Open("Jam");
  auto& jam = *Jam::Statics().Instance;
  Touch("Basket");
  EXPECT_EQ(Jam::Statics().Action, Jam::Actions::DropFruit);
  // The counter runs one ahead of the items: after a full wave it stands at kWave + 1, while the
  // dish has gained kWave children.
  ASSERT_TRUE(StepUntil([&] { return jam.countObj > Jam::kWave; }, 300));
  EXPECT_EQ(Find("Dish").transform().children().size(), 3u + Jam::kWave);
  // Puts the stage back to the one that accepts a basket tap, so that only the items in the dish
  // can be the reason for refusing it.
  Jam::Statics().Action = Jam::Actions::Basket;
  Touch("Basket");
  Step(30);
  EXPECT_EQ(jam.countObj, Jam::kWave + 1);

  int starts = 0;
  for (int round = 0; round < 60; ++round) {
    for (auto* child : Find("Dish").transform().children()) {
      if (auto* item = child->object().get_component<JamMoveOutBasket>(); item && child->object().compare_tag("fruit")) {
        // One press a round, then out of the loop, so the child list is not walked any further
        // after a press that may change it.
        item->on_pointer_down();
        break;
      }
    }
    Step(2);
    if (jam.Tarakan->active_self()) {
      ++starts;
      // Hidden again after being counted, so that a second start would show up as a new one. The
      // final check also accepts a roach that never ran.
      jam.Tarakan->set_active(false);
    }
  }
  EXPECT_LE(starts, 1);
}

// With the fixture named "JamStove" the fruits' landings move the stove on:
// jar, valve, any tap shaking the colander, valve, colander, sugar, water
// twice, the bowl to the fire and a stir reach the timer; a second run of the
// scene starts at its first step again.
TEST_F(OlderJam, TheStoveRunsToItsTimerAndASecondRunStartsAtTheJar) {
  Open("JamStove");
  auto& stove = *JamStove::Statics().Instance;
  // A reference to the static itself, so each check below reads the current stage and not a copy.
  const auto& action = JamStove::Statics().Action;
  // Reports a landing of both fruits by calling their collision handlers, without waiting for
  // physics. A fruit may already be a child of the target, so that path is tried first and the
  // bare name second.
  const auto land_on = [&](const char* target) {
    for (const char* name : {"fruit0", "fruit1"}) {
      engine::Collision2D collision;
      collision.other_object = Find(target).ref();
      if (auto* fruit = engine_.find(std::string(target) + "/" + name)) {
        fruit->get_component<JamStoveCollision>()->on_collision_enter_2d(collision);
      } else {
        Find(name).get_component<JamStoveCollision>()->on_collision_enter_2d(collision);
      }
    }
  };
  Touch("банка");
  // Gives the tapped jar time to act before the landings are reported by hand.
  Step(200);
  land_on("дуршлаг1");
  ASSERT_TRUE(StepUntil([&] { return action == Stage::Valve; }, 300));
  Touch("Valve");
  // The tap clears the stage at once; the next stage arrives only after some steps, hence the wait
  // that follows.
  EXPECT_EQ(action, Stage::None);
  ASSERT_TRUE(StepUntil([&] { return action == Stage::Colander; }, 120));
  Step(70);
  // The first tap lifts the colander to 0.268 and the second brings it back to -0.258. Sugar is
  // touched on purpose, to show that the tap need not hit the colander.
  for (const float y : {0.268F, -0.258F}) {
    Touch("Sugar");
    Step(10);
    EXPECT_FLOAT_EQ(stove.Colander->transform().position().y, y);
  }
  ASSERT_TRUE(StepUntil([&] { return action == Stage::ValveEnd; }, 700));
  Touch("Valve");
  ASSERT_TRUE(StepUntil([&] { return action == Stage::ColanderInBowl; }, 120));
  Touch("дуршлаг1");
  // The fruits may be landed in the bowl only after this flag is set, so the test waits for it.
  ASSERT_TRUE(StepUntil([&] { return stove.fruitColander; }, 300));
  land_on("bowl");
  ASSERT_TRUE(StepUntil([&] { return action == Stage::Sugar; }, 300));
  // Two portions are needed before the stage moves on to water.
  Receiver().SugarInBowl();
  Receiver().SugarInBowl();
  EXPECT_EQ(action, Stage::WaterInBowl);
  // Each round fills the jug and empties it into the bowl. The first leads back to WaterInBowl for
  // another portion, the second on to Fire.
  for (const Stage after : {Stage::WaterInBowl, Stage::Fire}) {
    Receiver().WaterInJag();
    EXPECT_EQ(action, Stage::Water);
    Receiver().WaterInBowl();
    EXPECT_EQ(action, after);
  }
  EXPECT_TRUE(log_.contains("Bсё готово к варке! Ставим кастрюлю на огонь"));
  EXPECT_TRUE(stove.Fire->active_self());
  Touch("bowl");
  EXPECT_EQ(action, Stage::Drag);
  stove.OnStir(45);
  ASSERT_TRUE(StepUntil([&] { return action == Stage::Timer; }, 700));

  // The reference stove belongs to the first run, so everything after this load is read through
  // Statics().
  Open("JamStove");
  EXPECT_EQ(JamStove::Statics().Action, Stage::Bank);
  EXPECT_EQ(JamStove::Statics().countSugar, 0);
  EXPECT_EQ(JamStove::Statics().countWater, 0);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The receiver takes the seven events by name; caps wait for four filled jars; the spoon's sprites move up for the jar
// being filled and back at its end, by the jar's amounts; the fourth jar's
// end says "qz-158"; four caps set the jam flag.
TEST_F(OlderJam, JarsAreFilledBeforeTheCapsClose) {
  Open("JamInBank");
  for (const char* event : {"SugarInBowl", "WaterGlass", "WaterInJag", "WaterInBowl", "WaterBowlSize", "JamInBankSize",
                            "JamInBankSizeEnd"}) {
    // Asks for the form without an argument, so an event registered under that name with another
    // kind of argument fails too.
    EXPECT_TRUE(engine::MethodRegistry::instance().has(Receiver(), event, engine::MethodArgKind::None)) << event;
  }
  auto& canning = *JamInBank::Statics().Instance;
  // No jar is filled yet, so this cap must be refused and the count stay at zero.
  Touch(JamInBank::kCap);
  EXPECT_EQ(canning.countUpBank, 0);
  struct Row {
    const char* jar;
    int water;
    int others;
  };
  // The shifts differ by jar and by sprite: the first jar leaves both at 20, while the second
  // raises the water by 4 to 24 and the handle by 11 to 31.
  for (const Row& row : {Row{"банка", 20, 20}, Row{"банка (1)", 24, 31}, Row{"банка (2)", 22, 29}, Row{"банка (3)", 26, 33}}) {
    SCOPED_TRACE(row.jar);
    Touch(row.jar);
    EXPECT_FALSE(canning.ActiveTap);
    EXPECT_EQ(SpoonOrder(JamInBank::kWaterSprite), row.water);
    EXPECT_EQ(SpoonOrder("Handle"), row.others);
    // Ends the filling by hand instead of waiting for the animation. Taps stay locked until this
    // event, so it must come before the next jar is touched.
    Receiver().JamInBankSizeEnd();
    EXPECT_EQ(SpoonOrder(JamInBank::kWaterSprite), 20);
    EXPECT_EQ(SpoonOrder("Handle"), 20);
    EXPECT_TRUE(canning.ActiveTap);
    Step();
    // The count is read after the jar's end, so the first three jars expect "qz-157" and the
    // fourth, which brings it to kJars, expects "qz-158".
    EXPECT_TRUE(Said(canning.countClosedBank < JamInBank::kJars ? "qz-157" : "qz-158"));
  }
  for (int cap = 0; cap < JamInBank::kJars; ++cap) Touch(JamInBank::kCap);
  EXPECT_EQ(canning.countUpBank, JamInBank::kJars);
  Step();
  EXPECT_TRUE(EatingController::Statics().jam);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace classic_testing
