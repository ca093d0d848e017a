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

}  // namespace
}  // namespace classic_testing
