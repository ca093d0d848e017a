/*
 * Runs the finger demo over markers placed in code and steers it with injected clicks. A short
 * primary click hides or shows the current step, a secondary click moves to the next one, and a
 * primary click held over a frame leaves the demo one step further and hidden.
 */
#include "game/shell/tutorials/finger_demo.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input_injector.hpp"
#include "finger_fixture.hpp"

namespace KWO::testing {
namespace {

class FingerDemoTest : public FingerTest {
 protected:
  FingerDemoTest() {
    engine::SceneObject& host = Inactive("demo");
    demo_ = &host.add_component<KWO::Test>();
    for (const float x : {-2.0F, 0.0F, 2.0F})
      demo_->array.push_back(Marker("a", {x, 0, 0}).ref_as<engine::Transform>());
    for (const float x : {-1.0F, 1.0F})
      demo_->array2.push_back(Marker("b", {x, 2, 0}).ref_as<engine::Transform>());
    // The demo wakes here, after both marker arrays are filled; the two frames let it start.
    host.set_active(true);
    StepFine(2);
  }
  // If the active step is not in the list, the result is the list's size, which is no valid index.
  std::ptrdiff_t StepIndex() const {
    const auto& list = demo_->finger->primitiveList;
    return std::find(list.begin(), list.end(), demo_->finger->activePrimitive) - list.begin();
  }
  // Press and release fall in the same frame, or in two successive frames when
  // `release_next_frame` is set; the demo reacts differently to the two.
  void Click(engine::PointerButton button, bool release_next_frame) {
    input_.press({10, 10}, button);
    if (!release_next_frame) input_.release({10, 10}, button);
    StepFine();
    if (release_next_frame) {
      input_.release({10, 10}, button);
      StepFine();
    }
  }

  KWO::Test* demo_ = nullptr;
  engine::InputInjector input_{engine_};
};

TEST_F(FingerDemoTest, ClicksHideShowAndAdvanceTheTwentyTwoSteps) {
  ASSERT_NE(demo_->finger, nullptr);
  EXPECT_EQ(demo_->finger->primitiveList.size(), 22U);
  EXPECT_EQ(demo_->finger->loops, KWO::Test::kPasses);
  EXPECT_TRUE(demo_->finger->IsPlaying());

  Click(engine::PointerButton::Primary, false);
  EXPECT_FALSE(demo_->finger->IsPlaying());
  EXPECT_FALSE(demo_->finger->finger->object().active_self());
  Click(engine::PointerButton::Primary, false);
  EXPECT_TRUE(demo_->finger->IsPlaying());
  // Hiding and showing keeps the place in the list.
  EXPECT_EQ(StepIndex(), 0);

  Click(engine::PointerButton::Secondary, false);
  EXPECT_EQ(StepIndex(), 1);
  EXPECT_TRUE(demo_->finger->IsPlaying());

  Click(engine::PointerButton::Primary, true);
  EXPECT_EQ(StepIndex(), 2);
  EXPECT_FALSE(demo_->finger->IsPlaying());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

}  // namespace
}  // namespace KWO::testing
