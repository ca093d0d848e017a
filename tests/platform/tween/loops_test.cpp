/*
 * Checks what looping tweens write and which callbacks they fire, frame by frame. The callbacks
 * count into local variables or collect values, and each test compares these after a known number
 * of steps. Most loops last half a second, which is two default frames, so each loop shows its
 * middle and its end. Frames longer than a loop and loops with no length get tests of their own,
 * because there one update no longer matches one part of a loop.
 */
#include "platform/tween/tween_fixture.hpp"

namespace engine::tw::testing {
namespace {

using LoopsTest = TweenTest;

TEST_F(LoopsTest, ValuesAtLoopEndsAndCallbackCounts) {
  struct Case {
    int loops;
    LoopType type;
    Ease ease;
    std::vector<float> values;  // one per frame: half a loop each, for 8 frames
    int steps;
    int completes;
  };
  // In the InQuad row the way back retraces the curve, so its middle is 0.25 again. Easing afresh
  // from 1 to 0 would give 1 - 0.25 = 0.75.
  const Case cases[] = {
      {1, LoopType::Restart, Ease::Linear, {0.5f, 1}, 1, 1},
      {2, LoopType::Restart, Ease::Linear, {0.5f, 1, 0.5f, 1}, 2, 1},
      {3, LoopType::Restart, Ease::Linear, {0.5f, 1, 0.5f, 1, 0.5f, 1}, 3, 1},
      {-1, LoopType::Restart, Ease::Linear, {0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1}, 4, 0},
      {1, LoopType::Yoyo, Ease::Linear, {0.5f, 1}, 1, 1},
      {2, LoopType::Yoyo, Ease::Linear, {0.5f, 1, 0.5f, 0}, 2, 1},
      {3, LoopType::Yoyo, Ease::Linear, {0.5f, 1, 0.5f, 0, 0.5f, 1}, 3, 1},
      {-1, LoopType::Yoyo, Ease::Linear, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}, 4, 0},
      {2, LoopType::Yoyo, Ease::InQuad, {0.25f, 1, 0.25f, 0}, 2, 1},  // the curve mirrored
  };
  for (const Case& c : cases) {
    std::vector<float> values;
    int steps = 0;
    int completes = 0;
    int starts = 0;
    virtual_float(0, 1, 0.5f, [&values](float v) { values.push_back(v); })
        .ease(c.ease)
        .loops(c.loops, c.type)
        .on_start([&starts] { ++starts; })
        .on_step_complete([&steps] { ++steps; })
        .on_complete([&completes] { ++completes; });
    // Finite rows end earlier than this, so their shorter value lists also show that nothing is
    // written after completion.
    step(8);
    const std::string name = fmt::format("{} loops, {}", c.loops, c.type == LoopType::Yoyo ? "yoyo" : "restart");
    EXPECT_EQ(values, c.values) << name;
    EXPECT_EQ(steps, c.steps) << name;
    EXPECT_EQ(completes, c.completes) << name;
    EXPECT_EQ(starts, 1) << name;
    // The endless rows are still active, and their callbacks hold references to locals of this
    // pass, so they must be gone before the next one.
    kill_all();
  }
}

TEST_F(LoopsTest, DelayAppliesOnce) {
  std::vector<float> values;
  virtual_float(0, 1, 0.5f, [&values](float v) { values.push_back(v); })
      .ease(Ease::Linear)
      .delay(0.5f)
      .loops(2);
  step(6);
  // The first frame lies within the delay and writes nothing. The second reaches its end exactly
  // and writes the start value 0; the other four play two loops with no second delay.
  EXPECT_EQ(values, (std::vector<float>{0, 0.5f, 1, 0.5f, 1}));
}

TEST_F(LoopsTest, AFrameLongerThanALoopFiresEachStepComplete) {
  int steps = 0;
  float last = -1;
  virtual_float(0, 1, 0.1f, [&last](float v) { last = v; })
      .ease(Ease::Linear)
      .loops(3)
      .on_step_complete([&steps] { ++steps; });
  // 0.25 seconds over loops of 0.1 is two whole loops and half of the third, so two step callbacks
  // and a value of 0.5. The next frame passes the total of 0.3 and stops at 1.
  step(1, 0.25);
  EXPECT_EQ(steps, 2);
  EXPECT_NEAR(last, 0.5f, 1e-4f);
  step(1, 0.25);
  EXPECT_EQ(steps, 3);
  EXPECT_FLOAT_EQ(last, 1.0f);
}

// An endless loop of zero length is one loop per frame, however long the
// frame: never a spin, never a skipped frame.
TEST_F(LoopsTest, AnEndlessLoopOfZeroLengthStepsExactlyOncePerUpdate) {
  struct Case {
    const char* name;
    std::function<Tween()> make;
    bool plays_per_loop;  // writes a value or calls back once per loop
  };
  // Declared outside the table because the lambdas in it capture this variable, so each case has
  // to reset it.
  int values = 0;
  const Case cases[] = {
      {"a zero-duration tween", [&] { return virtual_float(0, 1, 0, [&values](float) { ++values; }); }, true},
      {"an empty sequence", [] { return Tween(sequence()); }, false},
      {"a sequence of a callback", [&] { return Tween(sequence().append_callback([&values] { ++values; })); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    values = 0;
    int steps = 0;
    int updates = 0;
    int completes = 0;
    Tween tween = c.make();
    tween.loops(-1)
        .on_step_complete([&steps] { ++steps; })
        .on_update([&updates] { ++updates; })
        .on_complete([&completes] { ++completes; });
    // The lengths differ on purpose: a count derived from elapsed time would change with the
    // 2-second frame or the short one, but each must add exactly one.
    const double frames[] = {kDt, kDt, 2.0, 1.0 / 60, kDt};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
      step(1, frames[i]);
      EXPECT_EQ(steps, static_cast<int>(i) + 1);
      EXPECT_EQ(updates, static_cast<int>(i) + 1);
      EXPECT_EQ(values, c.plays_per_loop ? static_cast<int>(i) + 1 : 0);
    }
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tween.is_active());
    kill_all();
  }
}

}  // namespace
}  // namespace engine::tw::testing
