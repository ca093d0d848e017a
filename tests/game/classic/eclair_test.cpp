#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/ekler/ekler.hpp"
#include "game/classic/ekler/pulsation_controler.hpp"
#include "game/classic/ekler/tap_collider.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/test_scaling.hpp"

namespace classic_testing {
namespace {

bool Voice(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE); }
bool Effect(const char* line) { return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::FX); }

engine::gestures::TouchStart TouchOn(engine::SceneObject& picked) {
  return {.finger_id = 0, .position = {}, .picked = picked.ref(), .over_ui = false};
}

// The eclair scene loaded and its opening over.
class EclairTest : public ClassicTest {
 protected:
  EclairTest() {
    Load("Ekler");
    scene_ = Ekler::Instance().get();
  }
  int& StepNow() { return Ekler::Statics().action; }
  void TapOn(const char* name) { scene_->OnTouchStarted(TouchOn(Find(name))); }
  // A tap on the water objects, as the water's tap component takes it.
  void WaterTap(const char* name) {
    Find("вода").get_component<TapCollider>()->OnTouchStarted(TouchOn(Find(name)));
  }
  EventSoundController& Receiver(const char* name) { return *Find(name).get_component<EventSoundController>(); }
  bool Pulsing(const char* name) { return Find(name).get_component<KWO::TestScaling>()->isScaling; }
  // The copies of the bubble, risen or gone out.
  std::vector<engine::SceneObject*> Bubbles() {
    std::vector<engine::SceneObject*> copies;
    engine_.for_each_object([&](engine::SceneObject& object) {
      if (object.compare_tag("bubble") && &object != scene_->BubblesTemplate.get()) copies.push_back(&object);
    });
    return copies;
  }
  void Silence() {
    KWO::AudioController::Release(KWO::StreamGroup::VOICE);
    KWO::AudioController::Release(KWO::StreamGroup::FX);
  }

  Ekler* scene_ = nullptr;
};

// The clips' events move the step and say their lines.
TEST_F(EclairTest, EventsSetTheStepAndSayTheirLines) {
  using Event = void (EventSoundController::*)();
  struct Case {
    const char* event;
    Event fire;
    int before;
    int after;
    const char* effect_line;
  };
  using E = EventSoundController;
  const Case cases[] = {
      {"WaterEnd", &E::WaterEnd, 1, 2, nullptr},       {"Glass", &E::Glass, 3, 4, nullptr},
      {"PanStart", &E::PanStart, 4, 5, nullptr},       {"GlassEnd", &E::GlassEnd, 6, 7, "qz-80"},
      {"SlicerEnd", &E::SlicerEnd, 8, 9, "qz-68"},     {"SaltEnd", &E::SaltEnd, 10, 11, "qz-81"},
      {"Flour", &E::Flour, 14, 15, nullptr},           {"Flour", &E::Flour, 19, 20, nullptr},
      {"EndMixProtein", &E::EndMixProtein, 30, 31, nullptr},
      {"EndSuringe", &E::EndSuringe, 34, 35, nullptr}, {"OvenTrayEnd", &E::OvenTrayEnd, 37, 38, nullptr},
      {"CloseDoor", &E::CloseDoor, 44, 45, nullptr},   {"Pena", &E::Pena, 47, 48, "qz-94"},
      {"Pena1", &E::Pena1, 49, 50, nullptr},           {"Pena2", &E::Pena2, 51, 52, nullptr},
  };
  Step(30);
  auto& receiver = Receiver("кастрюля");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    Silence();
    StepNow() = c.before;
    (receiver.*c.fire)();
    EXPECT_EQ(StepNow(), c.after);
    if (c.effect_line) {
      EXPECT_TRUE(Effect(c.effect_line));
    }
  }
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The per-frame handler moves the steps that only start something, one frame each.
TEST_F(EclairTest, TheFrameHandlerMovesTheStepsThatOnlyStartSomething) {
  // The second pour (18) and the gas-off wait (24) start what would move the step later: they come last.
  const std::pair<int, int> moves[] = {{2, 3},   {5, 6},   {11, 12}, {16, 17}, {20, 21}, {22, 23},
                                       {31, 32}, {32, 33}, {35, 36}, {38, 39}, {39, 40}, {42, 43},
                                       {45, 46}, {48, 49}, {50, 51}, {52, 53}, {18, 19}, {24, Ekler::kGasOffWait}};
  for (const auto& [from, to] : moves) {
    SCOPED_TRACE(from);
    StepNow() = from;
    Step();
    EXPECT_EQ(StepNow(), to);
  }
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// Step 7 moves the camera once, though the frame handler sees it on every frame.
TEST_F(EclairTest, TheStepSevenCameraMoveRunsOnce) {
  Step(150);  // the opening view
  StepNow() = 7;
  Step(200);
  EXPECT_FALSE(scene_->IsCamSize);
  const auto* camera = engine::Camera::main_camera();
  EXPECT_NEAR(camera->orthographic_size, 1.67F, 1e-3F) << "a move started again every frame would never arrive";
  EXPECT_NEAR(camera->transform().position().x, -1.46F, 1e-3F);
  EXPECT_NEAR(camera->transform().position().y, 0.19F, 1e-3F);
  EXPECT_EQ(StepNow(), 7);
}

// Five presses and releases anywhere cut the butter in six; every piece falls
// into the pan and is counted there, the butter's clip moves on to the salt,
// which pulses once the knife rests.
TEST_F(EclairTest, TheButterIsCutInSixAndEveryPieceLandsInThePan) {
  Step(150);
  StepNow() = 7;
  TapOn("масло");
  EXPECT_EQ(StepNow(), 8);
  ASSERT_TRUE(engine_.step_until([&] { return scene_->slicing.IsSlicer; }, 120));
  Step(120);  // the camera reaches the butter
  const auto anywhere = Screen(Find("butter").transform().position());
  for (int cut = 1; cut <= 5; ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_TRUE(scene_->slicing.IsSlicer);
    input_.press(anywhere);
    Step(3);
    input_.release(anywhere);
    Step();
    EXPECT_EQ(engine_.find_all_with_tag(classic::ButterSlicer::kButterTag).size() +
                  engine_.find_all_with_tag(classic::ButterSlicer::kFallingTag).size(),
              static_cast<std::size_t>(cut + 1));
    Step(30);
  }
  EXPECT_FALSE(scene_->slicing.IsSlicer) << "the sixth piece ends the slicing";
  ASSERT_TRUE(engine_.step_until([&] { return scene_->EnterCollider == 6; }, 240)) << scene_->EnterCollider;
  EXPECT_TRUE(engine_.find_all_with_tag(classic::ButterSlicer::kFallingTag).empty());
  EXPECT_EQ(StepNow(), 9);
  Step(60);
  EXPECT_TRUE(Pulsing("солонка"));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The authored pours: the first raises two flour events before its end, the
// end pours again, the second raises one more, and its end opens the whisking.
TEST_F(EclairTest, TheTwoFlourPoursLeadToTheWhisking) {
  Step(30);
  StepNow() = 14;
  TapOn("muka");
  std::vector<int> seen;
  ASSERT_TRUE(engine_.step_until([&] {
    if (seen.empty() || seen.back() != StepNow()) seen.push_back(StepNow());
    return StepNow() == 21 && Voice("qz-84");
  }, 900));
  EXPECT_EQ(seen, (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21}));
  EXPECT_TRUE(Find("ложка").get_component<engine::BoxCollider2D>()->enabled());
  EXPECT_TRUE(Pulsing("ложка"));
  Step(120);
  EXPECT_EQ(StepNow(), 21);
}

// The first end of a pour on a receiver sets 18 whatever the step; later ends act only at 21.
TEST_F(EclairTest, FlourEndBranches) {
  auto& bag = Receiver("мешок");
  StepNow() = 15;
  bag.FlourEnd();
  EXPECT_EQ(StepNow(), 18);
  StepNow() = 20;
  bag.FlourEnd();
  EXPECT_EQ(StepNow(), 20);
  EXPECT_FALSE(Voice("qz-84"));
  EXPECT_FALSE(Find("ложка").get_component<engine::BoxCollider2D>()->enabled());
  StepNow() = 21;
  bag.FlourEnd();
  EXPECT_TRUE(Voice("qz-84"));
  EXPECT_TRUE(Find("ложка").get_component<engine::BoxCollider2D>()->enabled());
  auto& other = Receiver("кувшин");
  StepNow() = 30;
  other.FlourEnd();
  EXPECT_EQ(StepNow(), 18) << "another receiver's first end";
}

// The gas on boils the water; bubble pairs rise while the step is below the
// eggs (the gas-off wait counts as below) and stop after.
TEST_F(EclairTest, BubblesRiseUntilTheEggs) {
  StepNow() = 12;
  TapOn("выключатель");
  EXPECT_EQ(StepNow(), 13);
  EXPECT_TRUE(Effect("gas stove"));
  ASSERT_TRUE(engine_.step_until([&] { return StepNow() == 14; }, 300));
  Step(300);
  const auto rising = Bubbles().size();
  EXPECT_GE(rising, 2u);
  for (auto* bubble : Bubbles()) {
    EXPECT_GE(bubble->transform().position().x, -3.879F);
    EXPECT_LE(bubble->transform().position().x, -3.077F);
  }
  StepNow() = Ekler::kGasOffWait;
  Step(600);
  EXPECT_GT(Bubbles().size(), rising);
  StepNow() = Ekler::kEggsStep;
  Step(300);  // the pair under way ends
  const auto last = Bubbles().size();
  Step(600);
  EXPECT_EQ(Bubbles().size(), last);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A tapped bubble shrinks, shows its particles and goes 1 s after its shrink,
// even when another bubble is tapped in between.
TEST_F(EclairTest, ATappedBubblePopsAndGoes) {
  auto& original = *scene_->BubblesTemplate;
  std::vector<engine::Ref<engine::SceneObject>> bubbles;
  for (int i = 0; i < 2; ++i) {
    auto& copy = engine::instantiate(original, {-3.5F, 0, 0}, engine::Quaternion::identity());
    copy.set_active(true);
    bubbles.push_back(copy.ref());
  }
  Step();
  StepNow() = 40;
  scene_->OnTouchStarted(TouchOn(*bubbles[0]));
  EXPECT_TRUE(bubbles[0]->transform().find("Particle System")->object().active_self());
  Step(30);
  EXPECT_NEAR(bubbles[0]->transform().local_scale().x, 0, 1e-4F);
  scene_->OnTouchStarted(TouchOn(*bubbles[1]));
  EXPECT_EQ(scene_->InstBubble.get(), bubbles[1].get());
  Step(45);  // 1.25 s after the first tap
  EXPECT_FALSE(bubbles[0]) << "the first bubble is gone";
  EXPECT_TRUE(bubbles[1]);
  Step(30);
  EXPECT_FALSE(bubbles[1]);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// Three water taps whisk the dough (a tap during a whisk is ignored); at the
// egg step the third plays the egg mixture.
TEST_F(EclairTest, ThreeWhisksAtEachWhiskingStep) {
  Step(30);
  StepNow() = Ekler::kDoughWhiskStep;
  ASSERT_EQ(scene_->_spoonMaxTapCount, 3);
  for (int whisk = 1; whisk <= 3; ++whisk) {
    SCOPED_TRACE(whisk);
    WaterTap(whisk == 2 ? "вода" : "ложка");
    EXPECT_TRUE(scene_->IsSpoonAnimationPlay);
    WaterTap("ложка");
    Step(80);
    EXPECT_FALSE(scene_->IsSpoonAnimationPlay);
    if (whisk < 3) {
      EXPECT_EQ(scene_->_spoonCurrentTapCount, whisk) << "the tap during the whisk was ignored";
      EXPECT_TRUE(Voice("qz-5"));
      EXPECT_TRUE(Pulsing("ложка"));
    }
  }
  EXPECT_EQ(StepNow(), 23) << "22, then the switch blinks";
  EXPECT_TRUE(Voice("qz-85"));
  EXPECT_EQ(scene_->_spoonCurrentTapCount, 0);
  StepNow() = Ekler::kDoughWhiskStep;
  WaterTap("кастрюля");
  EXPECT_FALSE(scene_->IsSpoonAnimationPlay) << "the pan itself is not water";

  StepNow() = Ekler::kEggWhiskStep;
  for (int whisk = 1; whisk <= 2; ++whisk) {
    WaterTap("ложка");
    Step(80);
  }
  EXPECT_EQ(StepNow(), Ekler::kEggWhiskStep);
  WaterTap("ложка");
  Step();
  EXPECT_TRUE(scene_->ProteinMixAnimator->current_state_info().is_name("protein_mix"));
  ASSERT_TRUE(engine_.step_until([&] { return StepNow() >= 31; }, 200));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// Each cracked egg moves the step and shows the next egg white; at 30 with
// five eggs "qz-84" is said once.
TEST_F(EclairTest, FiveEggsShowTheirWhitesInOrderAndQz84OnlyOnce) {
  StepNow() = Ekler::kEggsStep;
  const char* eggs[] = {"яйцо", "яйцо (1)", "яйцо (2)", "яйцо (3)", "яйцо (4)"};
  for (int k = 0; k < 5; ++k) {
    Receiver(eggs[k]).Egs();
    EXPECT_EQ(StepNow(), Ekler::kEggsStep + k + 1);
    for (int white = 0; white < 5; ++white) {
      EXPECT_EQ(scene_->ProteinList[white]->get_component<engine::SpriteRenderer>()->enabled(), white <= k)
          << k << " " << white;
    }
  }
  EXPECT_EQ(EventSoundController::Statics().countegs, 5);
  Receiver("яйцо (4)").EndEgs();
  EXPECT_TRUE(Voice("qz-84"));
  EXPECT_TRUE(EventSoundController::Statics().IsEgsAll);
  ASSERT_TRUE(engine_.step_until([] { return !Voice("qz-84"); }, 300));
  Step();
  EXPECT_TRUE(Pulsing("ложка")) << "the spoon pulses once the line has ended";
  Receiver("яйцо (3)").EndEgs();
  EXPECT_FALSE(Voice("qz-84")) << "said once";
}

// The glass before the jug says so and stops the shimmer; the jug still pours.
TEST_F(EclairTest, TheWaterBeforeTheJugAsksForTheJugFirst) {
  auto& jug = *Find("кувшин").get_component<PulsationControler>();
  Ekler::Statics().OnStarted.raise();
  EXPECT_TRUE(jug.isTimer);
  Step(40);
  EXPECT_EQ(Find("кувшин").get_component<engine::SpriteRenderer>()->shared_material(), jug.glassMaterial);
  TapOn("water");
  EXPECT_TRUE(Voice("qz-79"));
  EXPECT_FALSE(jug.isTimer);
  EXPECT_EQ(Find("кувшин").get_component<engine::SpriteRenderer>()->shared_material(), jug.defaultMaterial);
  EXPECT_EQ(StepNow(), 1);
  TapOn("кувшин");
  EXPECT_TRUE(scene_->IsFirstJug);
  EXPECT_FALSE(jug.enabled());
  EXPECT_FALSE(Find("water").get_component<PulsationControler>()->enabled());
  ASSERT_TRUE(engine_.step_until([&] { return StepNow() >= 3; }, 300)) << "the pour's end fills the glass";
  EXPECT_TRUE(Find("water").get_component<PulsationControler>()->enabled()) << "the glass shimmers next";
}

// The oven timer's fifth plus confirms; the countdown opens the oven and the
// baked eclairs replace the raw ones.
TEST_F(EclairTest, TheOvenTimerAtTwentyFiveBakesTheEclairs) {
  StepNow() = 39;
  Step();
  EXPECT_EQ(StepNow(), 40);
  for (int tap = 0; tap < 5; ++tap) TapOn("plus");
  EXPECT_EQ(StepNow(), 41);
  EXPECT_TRUE(Voice("qz-49"));
  ASSERT_TRUE(engine_.step_until([&] { return StepNow() == 43; }, 600));
  for (const auto& raw : scene_->DoughEkler) EXPECT_FALSE(raw->active_self());
  for (const auto& baked : scene_->OvenEkler) EXPECT_TRUE(baked->active_self());
  EXPECT_EQ(scene_->Minutes->text, "00");
}

// Playing the scene again in the same run starts clean.
TEST_F(EclairTest, ASecondRunStartsClean) {
  Receiver("яйцо").Egs();
  auto& eggs = EventSoundController::Statics();
  eggs.countegs = 5;
  eggs.IsEgsAll = true;
  StepNow() = 30;
  scene_->EnterCollider = 4;
  Load("Ekler");
  auto* again = Ekler::Instance().get();
  ASSERT_NE(again, scene_);
  EXPECT_EQ(StepNow(), 1);
  EXPECT_EQ(again->EnterCollider, 0);
  EXPECT_EQ(eggs.countegs, 0);
  EXPECT_FALSE(eggs.IsEgsAll);
  EXPECT_EQ(Ekler::Statics().OnStarted.size(), 2u) << "the jug's two handlers, none of the first run";
  EXPECT_EQ(Ekler::Statics().OnStoped.size(), 1u);
  StepNow() = Ekler::kEggsStep;
  for (const char* egg : {"яйцо", "яйцо (1)", "яйцо (2)", "яйцо (3)", "яйцо (4)"}) Receiver(egg).Egs();
  Receiver("яйцо").EndEgs();
  EXPECT_TRUE(Voice("qz-84"));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A scene authored with a list shorter than its counter says so once, naming
// the scene and the list, and takes no tap.
TEST_F(ClassicTest, AShortEclairListIsReportedAndNoTapIsTaken) {
  struct Case {
    std::size_t proteins;
    std::size_t raw;
    std::size_t baked;
    const char* message;
  };
  const Case cases[] = {{4, 3, 3, "Ekler: the list ProteinList holds 4 entries, 5 needed"},
                        {5, 2, 3, "Ekler: the list DoughEkler holds 2 entries, 3 needed"},
                        {5, 3, 0, "Ekler: the list OvenEkler holds 0 entries, 3 needed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const int errors_before = Count(engine::LogLevel::Error);
    auto& holder = engine_.create_object("Ekler");
    holder.set_active(false);
    auto& scene = holder.add_component<Ekler>();
    auto& entry = engine_.create_object("entry");
    scene.ProteinList.assign(c.proteins, entry.ref());
    scene.DoughEkler.assign(c.raw, entry.ref());
    scene.OvenEkler.assign(c.baked, entry.ref());
    auto& jug = engine_.create_object("кувшин");
    holder.set_active(true);
    Step(2);
    EXPECT_EQ(Count(engine::LogLevel::Error), errors_before + 1);
    EXPECT_TRUE(log_.contains(engine::LogLevel::Error, c.message));
    scene.OnTouchStarted(TouchOn(jug));
    EXPECT_FALSE(scene.IsFirstJug);
    engine_.destroy(holder);
    engine_.destroy(jug);
    engine_.destroy(entry);
    Step();
  }
}

}  // namespace
}  // namespace classic_testing
