#include <gtest/gtest.h>

#include "classic_fixture.hpp"
#include "game/classic/dough/arrow.hpp"
#include "game/classic/dough/hint_arrow_statics.hpp"
#include "game/classic/dough/level2.hpp"

namespace classic_testing {
namespace {

class HintArrowTest : public ClassicTest {
 protected:
  HintArrowTest() {
    Load("Keks");
    arrow_ = Find("arrow").get_component<arrow>();
  }
  float MilkScale() { return Find("молоко").transform().local_scale().x; }
  arrow* arrow_ = nullptr;
};

// A busy level keeps the wait at 0 and nothing pulses.
TEST_F(HintArrowTest, ABusyLevelNeverPulses) {
  const float before = MilkScale();
  for (int frame = 0; frame < 6 * 60; ++frame) {
    level2::Statics().activearrowtimer = false;
    Step();
    ASSERT_EQ(HintArrowStatics::Get().timer, 0);
  }
  EXPECT_FALSE(arrow_->active);
  EXPECT_EQ(MilkScale(), before);
}

// Waiting 4 s pulses the step's ingredient, which grows and comes back to its scale.
TEST_F(HintArrowTest, WaitingPulsesTheExpectedIngredient) {
  const float before = MilkScale();
  float largest = before;
  for (int frame = 0; frame < 4 * 60 + 90; ++frame) {
    Step();
    largest = std::max(largest, MilkScale());
  }
  EXPECT_GT(largest, before);
  EXPECT_FALSE(arrow_->active);
  EXPECT_NEAR(MilkScale(), before, 1e-4);
  EXPECT_EQ(arrow_->element.get(), &Find("молоко"));
}

// A wrong tap pulses on the next frame.
TEST_F(HintArrowTest, AMissPulsesOnTheNextFrame) {
  Step(30);
  Tap(Find("сахар").transform().position());
  EXPECT_TRUE(level2::Statics().mimo);
  EXPECT_TRUE(arrow_->active);
  EXPECT_EQ(arrow_->element.get(), &Find("молоко"));
}

// While the miss flag stays set the wait advances twice a frame.
TEST_F(HintArrowTest, AfterAMissTheWaitAdvancesTwiceAFrame) {
  Step(30);
  Tap(Find("сахар").transform().position());
  for (int frame = 0; frame < 90 && arrow_->active; ++frame) Step();
  ASSERT_FALSE(arrow_->active);
  const float before = HintArrowStatics::Get().timer;
  Step(6);
  EXPECT_NEAR(HintArrowStatics::Get().timer - before, 12 * kDt, 1e-4);
}

// A waiting window shorter than a frame is missed: the wait resets at 5 s without a pulse.
TEST_F(HintArrowTest, AWindowShorterThanAFrameIsMissed) {
  arrow_->timeanim = 0;
  HintArrowStatics::Get().timer = 4.001F;
  Step();
  EXPECT_FALSE(arrow_->active);
  for (int frame = 0; frame < 70 && HintArrowStatics::Get().timer > 0.1F; ++frame) Step();
  EXPECT_LT(HintArrowStatics::Get().timer, 0.1F);
  EXPECT_FALSE(arrow_->active);
}

// Outside the dough scenes the arrow does nothing.
TEST_F(HintArrowTest, OutsideTheDoughScenesNothingPulses) {
  Load("Map");
  auto& holder = engine_.create_object("arrow");
  auto& hint = holder.add_component<arrow>();
  HintArrowStatics::Get().timer = 1;
  Step(2);
  EXPECT_EQ(HintArrowStatics::Get().timer, 1);
  EXPECT_FALSE(hint.active);
}

}  // namespace
}  // namespace classic_testing

namespace classic_testing {
namespace {

// In the cake dough the arrow follows the cake's level: the first egg pulses after the wait.
TEST_F(ClassicTest, TheCakeDoughPulsesItsFirstEgg) {
  Load("Tort");
  auto* hint = Find("arrow").get_component<arrow>();
  Step(4 * 60 + 10);
  EXPECT_EQ(hint->element.get(), &Find("яйцо"));
  EXPECT_TRUE(hint->active);
}

}  // namespace
}  // namespace classic_testing
