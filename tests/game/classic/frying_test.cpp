#include <gtest/gtest.h>

#include "classic_fixture.hpp"
#include "engine/ui/slider.hpp"
#include "game/classic/pancake/blinup.hpp"
#include "game/classic/pancake/countblin.hpp"
#include "game/classic/pancake/plita.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace classic_testing {
namespace {

class FryingTest : public ClassicTest {
 protected:
  FryingTest() {
    Load("Blin_Bake");
    stove_ = Find("plita").get_component<plita>();
    slider_ = stove_->sli->get_component<engine::ui::Slider>();
  }
  // The pancake cooking at t seconds: one frame of a microsecond cooks it there.
  void CookingAt(float t) {
    stove_->deystivie = 5;
    stove_->timecolorblin = t;
    engine_.step(1e-6);
  }
  void PressAnywhere() {
    input_.press({10, 10});
    Step();
    input_.release({10, 10});
    Step();
  }
  plita* stove_ = nullptr;
  engine::ui::Slider* slider_ = nullptr;
};

struct Window {
  float t;
  bool flips;
  bool burns;
};

// The cooking windows: flipping from 5 s up to 8 s, burning from 8 s.
TEST_F(FryingTest, CookingWindows) {
  const Window rows[] = {{4.99F, false, false}, {5.0F, true, false}, {7.5F, true, false},
                         {8.0F, false, true},   {14.99F, false, true}};
  for (const auto& row : rows) {
    CookingAt(row.t);
    EXPECT_EQ(stove_->activeperevorot, row.flips) << row.t;
    EXPECT_EQ(stove_->dum->is_playing(), row.burns) << row.t;
  }
  EXPECT_FALSE(Switching());
  CookingAt(15.0F);
  EXPECT_TRUE(Switching()) << "the scene reloads at 15 s";
  stove_->ReloadScene();  // the reload button pressed as well: nothing more is asked
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A weak flip takes 2 s of cooking back and keeps the slider running; a
// right one counts the pancake, across reloads of the scene.
TEST_F(FryingTest, WeakAndRightFlips) {
  CookingAt(5.5F);
  auto& flags = blinup::Statics();
  flags.stop = false;
  slider_->set_value(4);
  Step();
  ASSERT_TRUE(flags.nedobros);
  const float before = stove_->timecolorblin;
  PressAnywhere();  // two frames
  EXPECT_NEAR(stove_->timecolorblin, before - 2 + 2 * static_cast<float>(kDt), 1e-3);
  EXPECT_FALSE(flags.stop);
  EXPECT_EQ(stove_->deystivie, 5);
  const int count = countblin::count();
  CookingAt(5.5F);
  slider_->set_value(48);
  Step();
  ASSERT_TRUE(flags.norm);
  PressAnywhere();
  EXPECT_EQ(stove_->deystivie, 6);
  EXPECT_EQ(countblin::count(), count + 1);
  stove_->ReloadScene();
  ASSERT_TRUE(engine_.step_until([&] { return !Switching(); }, 600));
  EXPECT_EQ(countblin::count(), count + 1);
}

// One tap pours with the one-tap bowl: the second bowl step follows the tilt clip.
TEST_F(FryingTest, TheOneTapBowlMakesItsSecondStepByItself) {
  stove_->_isOneClickDough = true;
  Tap(Find("миска").transform().position());
  ASSERT_TRUE(engine_.step_until([&] { return stove_->deystivie == 3; }, 400));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

struct Band {
  float from;
  bool weak, right, strong;
};

// The slider moves 2 units a frame and its value gives the flip's strength.
TEST_F(FryingTest, SliderThresholds) {
  auto& flags = blinup::Statics();
  auto* slider = stove_->sli->get_component<blinup>();
  stove_->sli->set_active(true);
  const Band rows[] = {{13, true, false, false}, {14, false, true, false}, {82, false, true, false},
                       {83, false, false, true}};
  for (const auto& row : rows) {
    flags.stop = false;
    slider->down = true;
    slider->up = false;
    slider_->set_value(row.from);
    stove_->deystivie = 1;  // keep the stove from stopping the slider
    Step();
    EXPECT_FLOAT_EQ(slider_->value(), row.from + 2);
    EXPECT_EQ(flags.nedobros, row.weak) << row.from;
    EXPECT_EQ(flags.norm, row.right) << row.from;
    EXPECT_EQ(flags.perebros, row.strong) << row.from;
  }
  slider_->set_value(99);
  Step();
  EXPECT_FLOAT_EQ(slider_->value(), 100) << "the sweep stops at the end";
  Step();
  EXPECT_FLOAT_EQ(slider_->value(), 98) << "and turns back";
}

}  // namespace
}  // namespace classic_testing

namespace classic_testing {
namespace {

class FryingTimings : public ClassicTest, public ::testing::WithParamInterface<bool> {};

// The steps keep their timings whether or not the effects (and so the lines) are muted.
TEST_P(FryingTimings, StepsTakeTheSameTimeMutedOrNot) {
  KWO::AudioController::MuteStreams(KWO::StreamGroup::FX, GetParam());
  Load("Blin_Bake");
  auto* stove = Find("plita").get_component<plita>();
  const auto bowl = Find("миска").transform().position();
  const auto took = [&](auto done) {
    const double from = Now();
    EXPECT_TRUE(engine_.step_until(done, 900));
    return Now() - from;
  };
  Tap(bowl);
  EXPECT_NEAR(took([&] { return stove->deystivie == 2; }), 0.1 + 1.0 - 2 * kDt, 0.05) << "the tilt towards the pan";
  Tap(bowl);
  EXPECT_NEAR(took([&] { return stove->deystivie == 3; }), 0.1 + 0.8 - 2 * kDt, 0.05) << "the tilt to pour";
  EXPECT_NEAR(took([&] { return stove->deystivie == 5; }), 3.0, 0.05) << "the pour";
  EXPECT_NEAR(took([&] { return stove->activeperevorot; }), 5.0, 0.05) << "cooking until the flip";
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Effects, FryingTimings, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Muted" : "Sounding"; });

}  // namespace
}  // namespace classic_testing
