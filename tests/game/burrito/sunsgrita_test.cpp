/*
 * Plays the drink scene from the opening line to the switch of scene, checking lines, animations,
 * juice layers and which objects accept a tap. The fixture builds the characters, pitcher, fruits,
 * ingredients and spatula and wires them to one controller, whose stages arm the next group of
 * objects. The order is fixed: three tomatoes, then lime and orange in either order, then the
 * three other ingredients, then the spatula. A fruit goes to the father's hand during a take
 * animation, and a press then raises the juice.
 */
#include "game/burrito/drink/sunsgrita_controller.hpp"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "game/burrito/drink/blot_script.hpp"
#include "game/burrito/drink/other_ingradient_script.hpp"
#include "game/burrito/drink/spatula_script.hpp"
#include "game/burrito/drink/vegetable_for_sunsgrita_script.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "side_scene_fixture.hpp"

namespace {

using Burrito::testing::SideSceneTest;
using Burrito::testing::SkeletonWith;
using Cooking::BlotScript;
using Cooking::OtherIngradientScript;
using Cooking::SpatulaScript;
using Cooking::SunsgritaController;
using Cooking::SunsgritaVegetables;
using Cooking::VegetableForSunsgritaScript;
using KWO::StreamGroup;
namespace sk = engine::skeleton;

// Half way through the 1 s take, so a test can look at the fruit both before and after the event.
constexpr float kTakeEvent = 0.5F;
// The lower end of the stream's lifetime range and the L in the formula for the shrinking
// lifetimes.
constexpr float kLowerLifetime = 2;

// The father's skeleton: the takes (1 s, their events at 0.5 s unless left
// out), the presses (1.2 s), the idles and the nod.
std::shared_ptr<sk::SkeletonData> FatherData(bool withEvents) {
  // The order of this list matters: the three takes stand at indexes 3, 4 and 5, where the loop
  // below attaches their events.
  auto data = SkeletonWith({{"Idle", 1}, {"Idle2", 2}, {"Mouth", 0.3F}, {"TakeTomato", 1}, {"TakeOrange", 1},
                            {"TakeLime", 1}, {"TomatoPress", 1.2F}, {"OrangePress", 1.2F}, {"LimePress", 1.2F},
                            {"Noding", 1}});
  if (!withEvents) return data;
  // The data owns the events and the keys only point at them, so the events are added first. They
  // are listed in the order of the takes, so that event 0 goes with animation 3, the tomato's.
  for (const char* name : {"TakeTomatoEvent1", "TakeOrangeEvent1", "TakeLimeEvent1"}) {
    auto event = std::make_unique<sk::EventData>();
    event->name = name;
    data->events.push_back(std::move(event));
  }
  for (std::size_t take = 0; take < 3; ++take) {
    sk::EventKey key;
    key.time = kTakeEvent;
    key.data = data->events.at(take).get();
    data->animations.at(3 + take).events.push_back(key);
  }
  return data;
}

// The drink scene as its file lays it out; lines without a shipped clip get
// silent ones (the opening's 1 s, the stages' 0.5 s, "kf-1" 3 s).
class SunsgritaTest : public SideSceneTest {
 protected:
  // Without events the father's takes carry no moment for the fruit to arrive, a case that the
  // derived fixture at the end covers.
  explicit SunsgritaTest(bool withEvents = true) {
    for (const char* key : {"jy-55", "br-qz-133", "jy-56", "br-qz-134", "jy-57"}) Clip(key, 1);
    for (const char* key : {"br-qz-135", "br-qz-136", "br-qz-137", "br-qz-138", "br-qz-140", "jy-58", "br-qz-141",
                            "br-qz-142", "br-qz-143", "br-qz-144", "br-qz-145", "bell", "br-qz-146", "br-qz-147"}) {
      Clip(key, 0.5);
    }
    Clip("kf-1", 3);
    for (const char* effect : {"FlightOfVegetables", "MakeJuice", "StackingBeans", "Salt", "MoveObject", "MixJuice"}) {
      Clip(effect, 0.3);
    }
    BuildCharacters(withEvents);
    BuildPitcher();
    BuildFruits();
    BuildIngredients();
    controller.m_Spatula = spatula.ref_as<SpatulaScript>();
    spatula.object().add_component<engine::BoxCollider2D>();
    spatula.m_TopPosition = Spot("SpatulaTop", {3, 2, 0});
    spatula.m_PitcherPosition = Spot("Pitcher", {0, 0, 0});
    spatula.m_Juce = Child("Drink").add_component<engine::SpriteRenderer>().ref_as<engine::SpriteRenderer>();
    // The drink starts fully transparent, so the opacity of 1 checked at the end must come from
    // the stirring.
    spatula.m_Juce->color = {1, 1, 1, 0};
    // As many blots as there are presses, so five presses colour all of them if none is chosen
    // twice.
    for (int i = 0; i < 5; ++i) {
      blots.m_Blots.push_back(Child("Blot" + std::to_string(i)).add_component<engine::SpriteRenderer>().ref_as<engine::SpriteRenderer>());
    }
  }
  void BuildCharacters(bool withEvents) {
    father.skeleton_data = FatherData(withEvents);
    mascot.skeleton_data = SkeletonWith({{"Idle2", 2}, {"Mouth", 0.3F}});
    for (sk::SkeletonAnimation* guest : {&pig, &fox, &raccoon}) {
      guest->skeleton_data = SkeletonWith({{"Idle1", 2}, {"Mouth", 0.3F}, {"Noding", 1}});
    }
    controller.m_Father = father.ref_as<sk::SkeletonAnimation>();
    controller.m_Gubbo = mascot.ref_as<sk::SkeletonAnimation>();
    controller.m_Pig = pig.ref_as<sk::SkeletonAnimation>();
    controller.m_Fox = fox.ref_as<sk::SkeletonAnimation>();
    controller.m_Raccoon = raccoon.ref_as<sk::SkeletonAnimation>();
    // The turned and halved hand differs from a fruit's own pose, which lets a test see that the
    // fruit took on the hand's scale and not just its place.
    for (auto* hand : {&controller.m_FatherTomatoTransform, &controller.m_FatherOrangeTransform,
                       &controller.m_FatherLimeTransform}) {
      *hand = Spot("Hand", {0, 2, 0});
      (*hand)->set_euler_angles({0, 0, 30});
      (*hand)->set_local_scale({0.5F, 0.5F, 0.5F});
    }
  }
  void BuildPitcher() {
    controller.m_IngradientTransform = Spot("OverPitcher", {0, 1, 0});
    // The layers get orders 5, 6 and 7 for tomato, orange and lime. The fifth press is later
    // expected to bring lime from 7 down to 6.
    int order = 5;
    for (auto* layer : {&controller.m_TomatoJuce, &controller.m_OrangeJuce, &controller.m_LimeJuce}) {
      engine::SceneObject& juice = Child("Juice", {0, -1, 0});
      juice.add_component<engine::SpriteRenderer>().sorting_order = order++;
      *layer = juice.transform().ref_as<engine::Transform>();
    }
    controller.m_UpperJucePosition = Spot("Upper", {0, 1.5F, 0});
    controller.m_Splash = Child("Splash").add_component<engine::ParticleSystem>().ref_as<engine::ParticleSystem>();
    auto& stream = Child("Stream").add_component<engine::ParticleSystem>();
    // The lifetime starts as a range from 2 to 3; the tests expect a constant worked out from its
    // lower end.
    stream.start_lifetime = engine::MinMaxFloat(kLowerLifetime, 3);
    controller.m_SplashDirection = stream.ref_as<engine::ParticleSystem>();
    for (int i = 0; i < 3; ++i) controller.m_SplashMaterial.push_back(std::make_shared<engine::Material>());
  }
  VegetableForSunsgritaScript& Fruit(const std::string& name, SunsgritaVegetables type, float x) {
    engine::SceneObject& object = engine_.create_object(name);
    // The place is set in local space because the products have scale 0 at this point: seen from
    // the world, the fruits would all fall on one spot.
    object.transform().set_parent(&products.transform(), false);
    object.transform().set_local_position({x, -2, 0});
    object.add_component<engine::BoxCollider2D>();
    auto& fruit = object.add_component<VegetableForSunsgritaScript>();
    fruit.m_Type = type;
    engine::SceneObject& shadow = engine_.create_object(name + "Shadow");
    shadow.transform().set_parent(&object.transform(), false);
    fruit.m_Shadow = shadow.ref();
    return fruit;
  }
  void BuildFruits() {
    // Hidden by scale and not switched off, the products appear when the opening brings the scale
    // to 1.
    products.transform().set_local_scale({0, 0, 0});
    controller._products = products.ref();
    for (int i = 0; i < 3; ++i) {
      tomatoes.push_back(&Fruit("Tomato" + std::to_string(i), SunsgritaVegetables::Tomato, static_cast<float>(i) - 3));
      controller.m_Tomatoes.push_back(tomatoes.back()->ref_as<VegetableForSunsgritaScript>());
    }
    // Lime is at index 0 and orange at index 1, which the tests rely on when they pick the order
    // of the taps.
    limeAndOrange.push_back(&Fruit("Lime", SunsgritaVegetables::Lime, 1));
    limeAndOrange.push_back(&Fruit("Orange", SunsgritaVegetables::Orange, 2));
    for (VegetableForSunsgritaScript* fruit : limeAndOrange) {
      controller.m_LimeAndOrange.push_back(fruit->ref_as<VegetableForSunsgritaScript>());
    }
  }
  void BuildIngredients() {
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& object = Child("Ingredient" + std::to_string(i), {static_cast<float>(i) + 2, -3, 0});
      object.add_component<sk::SkeletonAnimation>().skeleton_data =
          SkeletonWith({{"Idle", 1}, {"Idle_without_shadow", 1}, {"Use", 1.5F}});
      object.add_component<engine::BoxCollider2D>();
      auto& ingredient = object.add_component<OtherIngradientScript>();
      // The index doubles as the type, so the three ingredients get the values 0, 1 and 2.
      ingredient.m_Type = static_cast<Cooking::Ingradients>(i);
      ingredient.m_ParticleSystem =
          Child("Pouring" + std::to_string(i)).add_component<engine::ParticleSystem>().ref_as<engine::ParticleSystem>();
      ingredients.push_back(&ingredient);
      controller.m_OtherIngradient.push_back(ingredient.ref_as<OtherIngradientScript>());
    }
  }

  // Waits until the fruit is tappable, then taps it.
  void TapWhenArmed(VegetableForSunsgritaScript& fruit) {
    // Gives up after 800 steps of 0.05 s, 40 s of scene time. The assertion then leaves only this
    // helper, before the tap, and the calling test goes on.
    for (int i = 0; i < 800 && !fruit.isActive; ++i) Run(0.05);
    ASSERT_TRUE(fruit.isActive) << fruit.object().name();
    fruit.on_pointer_down();
  }
  // The tomatoes must come first, since lime and orange are not armed until all three are pressed.
  void PressAllFruits() {
    for (VegetableForSunsgritaScript* tomato : tomatoes) TapWhenArmed(*tomato);
    TapWhenArmed(*limeAndOrange.at(1));
    TapWhenArmed(*limeAndOrange.at(0));
  }
  // Waits for the first ingredient only and then taps all three in one frame, the case in which a
  // stage could be started more than once.
  void PourAllIngredients() {
    for (int i = 0; i < 800 && !ingredients.at(0)->IsActive(); ++i) Run(0.05);
    for (OtherIngradientScript* ingredient : ingredients) ingredient->on_pointer_down();
  }
  // True only while the line sounds, so a check made after a long wait can miss a short line;
  // Watch() is there for that.
  bool Says(const char* key) { return Playing(key, StreamGroup::FX); }
  // Steps, recording each watched line when it starts.
  void Watch(double seconds, std::initializer_list<const char*> lines) {
    // Adding 0.5 before the cast rounds to the nearest frame: 1.05 / 0.05 may come out just under
    // 21, and plain truncation would lose a frame.
    for (int frame = 0; frame < static_cast<int>(seconds / 0.05 + 0.5); ++frame) {
      Run(0.05);
      for (const char* line : lines) {
        const bool now = Says(line);
        // Only the change from silent to playing counts, so a line that sounds for ten frames is
        // recorded once.
        if (now && !playing[line]) started.emplace_back(line);
        playing[line] = now;
      }
    }
  }
  // Both fields live on between calls to Watch(), so a line that runs from one call into the next
  // is not recorded twice.
  std::vector<std::string> started;
  std::map<std::string, bool> playing;

  sk::SkeletonAnimation& father = Child("Father").add_component<sk::SkeletonAnimation>();
  sk::SkeletonAnimation& mascot = Child("Mascot").add_component<sk::SkeletonAnimation>();
  sk::SkeletonAnimation& pig = Child("Pig").add_component<sk::SkeletonAnimation>();
  sk::SkeletonAnimation& fox = Child("Fox").add_component<sk::SkeletonAnimation>();
  sk::SkeletonAnimation& raccoon = Child("Raccoon").add_component<sk::SkeletonAnimation>();
  SunsgritaController& controller = Child("Controller").add_component<SunsgritaController>();
  engine::SceneObject& products = Child("Products");
  std::vector<VegetableForSunsgritaScript*> tomatoes;
  std::vector<VegetableForSunsgritaScript*> limeAndOrange;
  std::vector<OtherIngradientScript*> ingredients;
  SpatulaScript& spatula = Child("Spatula", {3, 0, 0}).add_component<SpatulaScript>();
  BlotScript& blots = Child("Table").add_component<BlotScript>();
};

TEST_F(SunsgritaTest, TheOpeningShowsTheProductsAndOnlyTheTomatoesBecomeTappable) {
  Open();
  EXPECT_TRUE(Says("jy-55"));
  EXPECT_EQ(TrackAnimation(father, 1), "Mouth");
  // The products are not shown yet, so the tap must be refused without marking the fruit as taken.
  tomatoes.at(0)->on_pointer_down();
  EXPECT_FALSE(tomatoes.at(0)->isTaken) << "no tap during the opening";
  ASSERT_TRUE(RunUntil([this] { return products.transform().local_scale().x == 1; }));
  EXPECT_TRUE(Says("br-qz-135"));
  const engine::Vector3 shown = tomatoes.at(2)->transform().position();
  // The third tomato was placed at x = 2 - 3 = -1 under a parent of scale 0. Reading its start
  // place in world space too early would have given 0.
  EXPECT_NEAR(shown.x, -1, 1e-5) << "the fruits keep their places while the products wait at scale 0";
  EXPECT_NEAR(shown.z, shown.y / 100, 1e-6);
  ASSERT_TRUE(RunUntil([this] { return tomatoes.at(0)->isActive; }));
  for (VegetableForSunsgritaScript* tomato : tomatoes) EXPECT_TRUE(tomato->isActive);
  // Lime and orange stay locked here, which keeps the tomatoes first.
  for (VegetableForSunsgritaScript* fruit : limeAndOrange) EXPECT_FALSE(fruit->isActive);
}

TEST_F(SunsgritaTest, OneFruitAtATimeFliesToTheHandAtTheTakeEvent) {
  Open();
  TapWhenArmed(*tomatoes.at(0));
  EXPECT_TRUE(tomatoes.at(0)->isTaken);
  EXPECT_FALSE(tomatoes.at(0)->m_Shadow->active_self());
  // One tap disarms all the tomatoes, so the father is never asked to take a second fruit during
  // the first take.
  for (VegetableForSunsgritaScript* tomato : tomatoes) EXPECT_FALSE(tomato->isActive);
  tomatoes.at(1)->on_pointer_down();
  EXPECT_FALSE(tomatoes.at(1)->isTaken);
  EXPECT_EQ(TrackAnimation(father, 0), "TakeTomato");
  // At 0.25 s the event has not come and the fruit is still visible. At 0.55 s it is just past,
  // and the fruit must have reached the hand at y = 2 and scale 0.5 and be hidden.
  Run(0.25);
  EXPECT_TRUE(tomatoes.at(0)->object().active_self());
  Run(0.3);
  EXPECT_FALSE(tomatoes.at(0)->object().active_self());
  EXPECT_NEAR(tomatoes.at(0)->transform().position().y, 2, 1e-4);
  EXPECT_NEAR(tomatoes.at(0)->transform().local_scale().x, 0.5F, 1e-4);
}

TEST_F(SunsgritaTest, TomatoesThenLimeAndOrangeGiveTheLinesPressesAndJuiceOfTheTable) {
  Open();
  std::vector<float> lifetimes;
  std::vector<std::size_t> linesAfterPress;
  for (VegetableForSunsgritaScript* tomato : tomatoes) {
    TapWhenArmed(*tomato);
    // 1.05 s ends just after the 1 s take, when the press has set the new lifetime. The second
    // watch of 1.2 s covers the press, and the line count is read after that.
    Watch(1.05, {"br-qz-137", "br-qz-138"});
    lifetimes.push_back(controller.m_SplashDirection->start_lifetime.constant());
    Watch(1.2, {"br-qz-137", "br-qz-138"});
    linesAfterPress.push_back(started.size());
  }
  EXPECT_EQ(started, (std::vector<std::string>{"br-qz-137", "br-qz-138"}));
  EXPECT_EQ(linesAfterPress, (std::vector<std::size_t>{1, 1, 2})) << "none after the second tomato";
  EXPECT_FALSE(tomatoes.at(0)->isActive);
  for (VegetableForSunsgritaScript* fruit : limeAndOrange) EXPECT_TRUE(fruit->isActive) << "Action4 comes at once";
  TapWhenArmed(*limeAndOrange.at(1));
  Run(1.05);
  lifetimes.push_back(controller.m_SplashDirection->start_lifetime.constant());
  TapWhenArmed(*limeAndOrange.at(0));
  Run(1.05);
  lifetimes.push_back(controller.m_SplashDirection->start_lifetime.constant());
  // (L - 1) / 5 * (5 - s) + 1 with L = 2.
  const std::vector<float> expected{1.8F, 1.6F, 1.4F, 1.2F, 1.0F};
  // L has to stay the original 2. The second press gives (2 - 1) / 5 * 3 + 1 = 1.6; feeding the
  // first result of 1.8 back in would give 0.8 / 5 * 3 + 1 = 1.48.
  for (std::size_t s = 0; s < expected.size(); ++s) EXPECT_NEAR(lifetimes.at(s), expected.at(s), 1e-5) << s + 1;
  EXPECT_EQ(controller.m_LimeJuce->object().get_component<engine::SpriteRenderer>()->sorting_order, 6)
      << "the fifth press lowers the lime layer";
  EXPECT_EQ(controller.m_OrangeJuce->object().get_component<engine::SpriteRenderer>()->sorting_order, 6);
  // Gives the fifth press time to finish, after which the lime layer must have risen from -1 to
  // the upper position at 1.5.
  Run(1.4);
  EXPECT_NEAR(controller.m_LimeJuce->position().y, 1.5F, 1e-4);
  EXPECT_EQ(controller.m_Splash->shared_material(), controller.m_SplashMaterial.at(2));
  EXPECT_TRUE(Says("br-qz-140"));
  // A press that chose an already coloured blot would leave another one blank, and the set would
  // hold fewer than five.
  std::set<int> coloured;
  for (std::size_t i = 0; i < blots.m_Blots.size(); ++i) {
    if (blots.m_Blots[i]->color.a == 1) coloured.insert(static_cast<int>(i));
  }
  EXPECT_EQ(coloured.size(), 5U) << "five presses, five distinct blots";
}

TEST_F(SunsgritaTest, AnOrangeFirstGivesTheSameChainAsALimeFirst) {
  Open();
  for (VegetableForSunsgritaScript* tomato : tomatoes) TapWhenArmed(*tomato);
  // 2.3 s covers the 1 s take and the 1.2 s press with 0.1 s to spare.
  Run(2.3);
  TapWhenArmed(*limeAndOrange.at(1));
  Run(2.3);
  // After one of the two fruits the other is still armed and the closing line is silent; only the
  // second press may bring it.
  EXPECT_TRUE(limeAndOrange.at(0)->isActive);
  EXPECT_FALSE(Says("br-qz-140"));
  TapWhenArmed(*limeAndOrange.at(0));
  Run(2.3);
  EXPECT_TRUE(Says("br-qz-140"));
}

TEST_F(SunsgritaTest, TheThreeIngredientsTappedTogetherRunTheNinthStageOnceThenTheSpatulaEndsTheScene) {
  Open();
  PressAllFruits();
  PourAllIngredients();
  // A stage started by each tap would show up here as repeated entries, as long as its line fell
  // silent in between; one entry is expected for three taps.
  Watch(4, {"br-qz-142"});
  EXPECT_EQ(started, (std::vector<std::string>{"br-qz-142"})) << "the ninth stage runs once";
  EXPECT_EQ(controller.m_CountIngradients, 3);
  ASSERT_TRUE(RunUntil([this] { return spatula.isActive; }, 40));
  spatula.on_pointer_down();
  // The terms add up to 4.3 s, the time allowed for the spatula's moves and the stirring to turn
  // the drink opaque.
  Run(0.7 + 2.45 + 0.7 + 0.35 + 0.1);
  EXPECT_NEAR(spatula.m_Juce->color.a, 1, 1e-4);
  EXPECT_TRUE(Says("br-qz-145"));
  for (int i = 0; i < 200 && TrackAnimation(father, 0) != "Noding"; ++i) Run(0.05);
  EXPECT_EQ(TrackAnimation(father, 0), "Noding");
  EXPECT_EQ(TrackAnimation(mascot, 0), "Idle2");
  // Brackets the switch of scene: 0.4 s after the nod is first seen it has not begun, at 0.5 s it
  // has. That is about half way through the 1 s nod, so the animation is not played out first.
  Run(0.4);
  EXPECT_FALSE(KWO::SceneLoaderBase::IsLoadingLevel());
  Run(0.1);
  EXPECT_TRUE(KWO::SceneLoaderBase::IsLoadingLevel());
}

TEST_F(SunsgritaTest, APausedTapOnAFurtherIngredientIsRefused) {
  SunsgritaController::OnActivate().Invoke();
  Open();
  // The activation event is raised by hand, so the ingredients can be tapped without the fruit
  // stages having run.
  SunsgritaController::OnActivate().Invoke();
  KWO::PauseManager::SetPause(true);
  ingredients.at(0)->on_pointer_down();
  // The pause is static state and has to be lifted before the second tap. The same ingredient then
  // accepts it, which shows that the refused tap used nothing up.
  KWO::PauseManager::SetPause(false);
  EXPECT_TRUE(ingredients.at(0)->m_Collider->enabled());
  ingredients.at(0)->on_pointer_down();
  EXPECT_FALSE(ingredients.at(0)->m_Collider->enabled());
}

TEST_F(SunsgritaTest, TheGuestsSpeakTogetherAndTheBellMovesNoMouth) {
  Open();
  // The stage is started directly, without the fruits and ingredients that lead up to it.
  controller.Action(SunsgritaController::Stage::Action10);
  for (sk::SkeletonAnimation* guest : {&pig, &fox, &raccoon}) EXPECT_EQ(TrackAnimation(*guest, 1), "Mouth");
  // A quarter of a second past the guests' line their mouths must have stopped and the next line
  // must be playing, so the stages follow on by themselves.
  Run(Length("kf-1") + 0.25);
  for (sk::SkeletonAnimation* guest : {&pig, &fox, &raccoon}) EXPECT_NE(TrackAnimation(*guest, 1), "Mouth");
  EXPECT_TRUE(Says("br-qz-143"));
  const std::array characters{&father, &mascot, &pig, &fox, &raccoon};
  // The next line may still be moving someone's mouth, so the bell is checked against a snapshot
  // taken just before it and not against closed mouths.
  std::vector<std::string> mouths;
  for (sk::SkeletonAnimation* character : characters) mouths.push_back(TrackAnimation(*character, 1));
  controller.Action(SunsgritaController::Stage::Action15);
  EXPECT_TRUE(Says("bell"));
  for (std::size_t i = 0; i < characters.size(); ++i) EXPECT_EQ(TrackAnimation(*characters.at(i), 1), mouths.at(i)) << i;
}

// The test framework creates fixtures without arguments, so the variant without events needs a
// class of its own.
class SunsgritaWithoutTakeEvents : public SunsgritaTest {
 protected:
  SunsgritaWithoutTakeEvents() : SunsgritaTest(false) {}
};

TEST_F(SunsgritaWithoutTakeEvents, AFruitJumpsToTheHandAtOnce) {
  Open();
  // With no event in the animation the time stays 0, and the fruit must be in the hand right after
  // the tap: no Run() comes between the tap and the checks.
  EXPECT_EQ(controller.m_TimeEventTakeTomato, 0);
  TapWhenArmed(*tomatoes.at(0));
  EXPECT_FALSE(tomatoes.at(0)->object().active_self());
  EXPECT_NEAR(tomatoes.at(0)->transform().position().y, 2, 1e-4);
}

}  // namespace
