#include <gtest/gtest.h>

#include "classic_fixture.hpp"
#include "game/classic/dough/level2.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace classic_testing {
namespace {

class CupcakeDoughTest : public ClassicTest {
 protected:
  CupcakeDoughTest() {
    KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
    Load("Keks");
    level_ = Find("level2").get_component<level2>();
  }
  void StepUntil(const std::function<bool()>& condition, int frames = 900) {
    for (int frame = 0; frame < frames && !condition(); ++frame) Step();
  }
  level2* level_ = nullptr;
};

// The milk pours without a press once the pour is allowed and its clip has
// played, whichever comes first; the pour then ends the step.
TEST_F(CupcakeDoughTest, TheMilkPoursOnItsOwnInEitherOrder) {
  for (const bool allowed_first : {false, true}) {
    Load("Keks");
    level_ = Find("level2").get_component<level2>();
    Tap(Find("молоко").transform().position());
    if (allowed_first) {
      level_->activeacceler = true;
      Step(10);
      EXPECT_FALSE(level_->pourRunning) << "the clip still plays";
      EXPECT_EQ(level_->timanimat, 0) << "no pour before the clip played";
    } else {
      StepUntil([this] { return level_->pourRunning; });
      EXPECT_FALSE(level_->activeacceler) << "the clip ends before the step's wait";
    }
    StepUntil([this] { return level_->timanimat > 0; });
    EXPECT_GT(level_->timanimat, 0) << allowed_first;
    StepUntil([] { return level2::Statics().deystvie == 2; });
    EXPECT_EQ(level2::Statics().deystvie, 2) << allowed_first;
  }
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// With no splash there is nothing to wipe: the first press of the sponge step
// asks for the oven at once, and only once.
TEST_F(CupcakeDoughTest, WithoutASplashTheFirstWipePressSwitchesOnce) {
  level2::Statics().deystvie = 10;
  Tap({0, 3.8F, 0});
  EXPECT_TRUE(Switching());
  Tap({0, 3.8F, 0});
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A step's end allows miss reports again, without the 4 s quiet.
TEST_F(CupcakeDoughTest, AStepEndAllowsMissesAgain) {
  level2::Statics().deystvie = 2;
  Tap(Find("сахар").transform().position());
  ASSERT_TRUE(level2::Statics().mimo);
  level2::Statics().mimo = false;
  Tap(Find("яйцо").transform().position());
  StepUntil([] { return level2::Statics().deystvie == 3; });
  ASSERT_EQ(level2::Statics().deystvie, 3);
  ASSERT_LT(Now(), 4);
  Tap(Find("сахар").transform().position());
  EXPECT_TRUE(level2::Statics().mimo);
}

// Heard, the whisk's sound plays on the moving frames of a stroke and holds on a still one.
TEST_F(CupcakeDoughTest, TheWhiskSoundFollowsTheStroke) {
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, false);
  Load("Keks");
  level_ = Find("level2").get_component<level2>();
  level2::Statics().deystvie = 9;
  level_->timanimat = level2::kWhiskLeadIn;
  const auto at = Screen({0, 3.8F, 0});
  input_.move(at);  // the pointer stands there before the press
  Step();
  input_.press(at);
  Step();
  EXPECT_FALSE(level_->loshkaAudio->is_playing()) << "no movement yet";
  input_.move({at.x + 20, at.y});
  Step();
  EXPECT_TRUE(level_->loshkaAudio->is_playing());
  Step();
  EXPECT_FALSE(level_->loshkaAudio->is_playing()) << "a still frame holds it";
  input_.move({at.x + 40, at.y});
  Step();
  EXPECT_TRUE(level_->loshkaAudio->is_playing());
  input_.release({at.x + 40, at.y});
  Step();
  EXPECT_FALSE(level_->loshkaAudio->is_playing());
}

}  // namespace
}  // namespace classic_testing
