#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "game/classic/ovens/duhovka.hpp"
#include "game/classic/ovens/duhovkatort.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace classic_testing {
namespace {

struct Oven {
  const char* scene;
  const char* component;
  int right;
};

// Both ovens: the cupcakes' (40) and the cake's (30).
class OvenTest : public ClassicTest, public ::testing::WithParamInterface<Oven> {
 protected:
  OvenTest() {
    Load(GetParam().scene);
    oven_ = Find(GetParam().component).get_component<OvenCore>();
  }
  int Right() const { return GetParam().right; }
  // The timer step, as the form's wait leaves it.
  void AtTimerStep(int value) {
    oven_->Step() = 3;
    oven_->thour = value;
  }
  void PressPlus() { Tap(Find("plus").transform().position()); }
  void PressMinus() { Tap(Find("minus").transform().position()); }
  std::string Shown() const { return oven_->hour->text; }
  OvenCore* oven_ = nullptr;
};

using OvenSceneTest = ClassicTest;

struct TimerPress {
  int from;
  bool plus;
  int to;
};

// Plus adds 10 below 60 until the right value; minus takes 10 from 10 on; at
// the right value neither changes it.
TEST_P(OvenTest, PlusAndMinusSetTheTimerInTensUpToTheRightValue) {
  const int r = Right();
  const TimerPress rows[] = {{0, true, 10}, {r - 10, true, r}, {60, true, 60}, {50, true, 60}, {r, true, r},
                             {0, false, 0}, {10, false, 0}, {50, false, 40}, {r, false, r}};
  for (const auto& row : rows) {
    AtTimerStep(row.from);
    oven_->timernazad = false;
    row.plus ? PressPlus() : PressMinus();
    EXPECT_EQ(oven_->thour, row.to) << row.from << (row.plus ? " plus" : " minus");
  }
}

// The press that reaches the right value starts the countdown 0.5 s later;
// the display then reads one value per frame down to "00" and the oven is done.
TEST_P(OvenTest, TheCountdownShowsOneValuePerFrame) {
  AtTimerStep(Right() - 10);
  PressPlus();
  EXPECT_EQ(oven_->thour, Right());
  EXPECT_FALSE(oven_->timernazad);
  for (int frame = 0; frame < 40 && !oven_->timernazad; ++frame) Step();
  ASSERT_TRUE(oven_->timernazad);
  EXPECT_EQ(oven_->Step(), 4);
  std::vector<std::string> shown;
  for (int frame = 0; frame < Right(); ++frame) {
    Step();
    shown.push_back(Shown());
  }
  std::vector<std::string> expected;
  for (int value = Right() - 1; value >= 10; --value) expected.push_back(std::to_string(value));
  for (int value = 9; value >= 2; --value) expected.push_back("0" + std::to_string(value));
  expected.push_back("0/t1");
  expected.push_back("00");
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(oven_->timernazad);
}

// The display fix-ups: 0 reads "00" and 10 reads " 10" before the countdown.
TEST_P(OvenTest, TheDisplayReadsABlankBeforeTen) {
  AtTimerStep(0);
  PressPlus();
  Step();
  EXPECT_EQ(Shown(), " 10");
  PressMinus();
  Step();
  EXPECT_EQ(Shown(), "00");
}

// Each plus at the right value during the half second adds a step.
TEST_P(OvenTest, AnExtraPlusBeforeTheCountdownAddsAStep) {
  AtTimerStep(Right() - 10);
  PressPlus();
  PressPlus();
  Step(40);
  EXPECT_EQ(oven_->Step(), 5);
}

INSTANTIATE_TEST_SUITE_P(Ovens, OvenTest,
                         ::testing::Values(Oven{"Keks_Bake", "duhovka", 40}, Oven{"Tort_Bake", "duhovkatort", 30}),
                         [](const auto& info) { return std::string(info.param.component); });

// The whole oven: bowl, tray, timer, the done sequence and the switch, muted.
TEST_F(OvenSceneTest, TheBakedCupcakesLeaveForTheTable) {
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  Load("Keks_Bake");
  auto* oven = Find("duhovka").get_component<duhovka>();
  Tap(Find("миска").transform().position());
  for (int frame = 0; frame < 600 && duhovka::Statics().deystvie != 2; ++frame) Step();
  ASSERT_EQ(duhovka::Statics().deystvie, 2);
  Tap(Find("протвень").transform().position());
  for (int frame = 0; frame < 600 && duhovka::Statics().deystvie != 3; ++frame) Step();
  ASSERT_EQ(duhovka::Statics().deystvie, 3);
  for (int press = 0; press < 4; ++press) Tap(Find("plus").transform().position());
  for (int frame = 0; frame < 600 && !Switching(); ++frame) Step();
  EXPECT_TRUE(Switching());
  for (const auto& cake : oven->kp) EXPECT_TRUE(cake->active_self());
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// With the effects muted the cake oven still says its start line and its hint spots start.
TEST_F(OvenSceneTest, TheMutedCakeOvenStillSaysItsStartLine) {
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, true);
  Load("Tort_Bake");
  EXPECT_TRUE(KWO::AudioController::IsSoundPlaying("qz-58", KWO::StreamGroup::FX));
  for (int frame = 0; frame < 10 * 60 && !Find("миска").transform().find("Finger")->object().active_self(); ++frame) {
    Step();
  }
  EXPECT_TRUE(Find("миска").transform().find("Finger")->object().active_self());
}

}  // namespace
}  // namespace classic_testing
