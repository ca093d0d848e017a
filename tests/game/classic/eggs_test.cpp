#include <gtest/gtest.h>

#include <cmath>

#include "classic_fixture.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/eggs/level4.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"

namespace classic_testing {
namespace {

constexpr int kLong = 900;

class EggTest : public ClassicTest {
 protected:
  void Open(bool muted = false) {
    KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, muted);
    Load("Egg");
    level_ = Find("level4").get_component<level4>();
  }
  int StepNow() const { return level4::Statics().deystvie; }
  bool WaitStep(int step) { return engine_.step_until([&] { return StepNow() == step; }, kLong); }
  engine::Vector3 At(const char* name) { return Find(name).transform().position(); }
  float EggAlpha() { return level_->egs1->get_component<engine::SpriteRenderer>()->color.a; }
  bool Reminding() const { return level_->is_invoking("PlayVoiceByName"); }
  // Plays the four taps in order; the egg fries by itself in between.
  void PlayThrough() {
    for (const auto& [step, name] : {std::pair{1, "масло"}, {2, "яйцо"}, {3, "солонка"}, {5, "сковорода"}}) {
      ASSERT_TRUE(WaitStep(step)) << name;
      Tap(At(name));
      EXPECT_FALSE(level_->razrnashatie) << name << " is taken";
    }
  }
  level4* level_ = nullptr;
};

// The four taps fry the egg and carry it to the plate; the table follows the
// first step-6 wait's lead-in and 2 s after the plate shows the egg, asked for once.
TEST_F(EggTest, TheEggFriesAndGoesToTheTable) {
  Open();
  PlayThrough();
  ASSERT_TRUE(WaitStep(6));
  EXPECT_TRUE(level_->egs2->active_self());
  const double served = Now();
  ASSERT_TRUE(engine_.step_until([&] { return Switching(); }, kLong));
  EXPECT_NEAR(Now() - served, level4::kWaitLeadIn + level4::kEndDelay, 0.05);
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Egg_Decor" && !Switching(); }, kLong));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A tap on the wrong object or out of turn does nothing.
TEST_F(EggTest, WrongTapsDoNothing) {
  Open();
  for (const char* name : {"солонка", "сковорода", "яйцо"}) {
    Tap(At(name));
    EXPECT_TRUE(level_->razrnashatie) << name;
    EXPECT_EQ(StepNow(), 1) << name;
  }
}

// The egg fades in by whole seconds of the frying timer, from 42.5/255, and is
// done past 6 s; the salt's wait is measured on the egg.
TEST_F(EggTest, FryingAlphaBySecond) {
  Open();
  level4::Statics().deystvie = 3;
  Tap(At("солонка"));
  EXPECT_EQ(level_->nameanim.get(), level_->EgsAnimator.get()) << "the salt waits on the egg";
  ASSERT_TRUE(WaitStep(4));
  struct Row {
    float timer;
    float alpha;
  };
  const Row rows[] = {{1.0F, 42.5F}, {1.99F, 42.5F}, {2.0F, 85}, {3.5F, 127.5F}, {5.0F, 212.5F}, {5.99F, 212.5F}};
  for (const auto& row : rows) {
    level_->timercolor = row.timer;
    engine_.step(1e-6);
    EXPECT_NEAR(EggAlpha() * 255, row.alpha, 1e-3) << row.timer;
    EXPECT_EQ(StepNow(), 4) << row.timer;
  }
  level_->timercolor = 6.01F;
  engine_.step(1e-6);
  EXPECT_TRUE(level_->colorb);
  EXPECT_TRUE(KWO::AudioController::IsSoundPlaying("qz-69", KWO::StreamGroup::FX));
  Step();
  EXPECT_EQ(StepNow(), 5) << "the next frame ends the frying";
  EXPECT_TRUE(level_->razrnashatie);
}

// Each reminder adds a whole 0..4 s to the shared interval, which never
// resets; two reminders run at once until the next right tap cancels both.
TEST_F(EggTest, RemindersAccumulateUntilTheNextRightTap) {
  Open();
  level_->cancel_invoke();
  engine_.random().seed(7);
  engine::Random same(7);
  float expected = level_->_soundHelperRepeatTime;
  for (int reminder = 0; reminder < 5; ++reminder) {
    const float before = level_->_soundHelperRepeatTime;
    level_->RepeatSound("qz-66");
    expected += static_cast<float>(same.range(0, 5));
    const float added = level_->_soundHelperRepeatTime - before;
    EXPECT_EQ(added, std::floor(added));
    EXPECT_GE(added, 0);
    EXPECT_LE(added, 4);
  }
  EXPECT_EQ(level_->_soundHelperRepeatTime, expected);
  EXPECT_TRUE(Reminding());
  Tap(At("масло"));
  EXPECT_FALSE(Reminding()) << "the right tap cancels every reminder";
}

// The opening says the first instruction after the greeting and starts two
// reminders of it (the opening's and the line wait's); one plays it again.
TEST_F(EggTest, TheOpeningRepeatsTheFirstInstruction) {
  Open();
  ASSERT_TRUE(engine_.step_until([] { return KWO::AudioController::IsSoundPlaying("qz-66", KWO::StreamGroup::FX); },
                                 kLong));
  EXPECT_TRUE(Reminding());
  ASSERT_TRUE(engine_.step_until(
      [] { return KWO::AudioController::IsSoundPlaying("qz-66", KWO::StreamGroup::VOICE); }, 60 * 20))
      << "the reminder says the line again in the voice group";
}

// With the effects muted there are no lines and no reminders, the mascot idles
// at random from the start, and the scene still completes.
TEST_F(EggTest, MutedRunCompletesWithoutReminders) {
  Open(true);
  EXPECT_TRUE(level_->idle.activrandomanimate || level_->idle.timeact);
  PlayThrough();
  EXPECT_FALSE(Reminding());
  ASSERT_TRUE(engine_.step_until([&] { return Switching() || Reminding(); }, kLong));
  EXPECT_FALSE(Reminding());
  ASSERT_TRUE(engine_.step_until([&] { return Active() == "Egg_Decor" && !Switching(); }, kLong));
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, false);
}

// The hint finger moves on after the oil and the egg, and is only hidden by the pan.
TEST_F(EggTest, HintSpotsFollowTheTaps) {
  Open();
  auto list = KWO::ListFingerObjects::inst();
  ASSERT_TRUE(list);
  PlayThrough();
  EXPECT_EQ(list->_currIndex, 3);
}

}  // namespace
}  // namespace classic_testing
