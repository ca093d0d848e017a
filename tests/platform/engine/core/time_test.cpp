/*
 * Checks how the engine turns real frame lengths into scaled, unscaled, fixed and smoothed time.
 * Most tests pass explicit frame lengths to the engine and compare its Time readings afterwards;
 * one drives the engine from a ManualClock instead. FixedCounter records the fixed steps from
 * inside, with a hook at the start of the frame opening a new count for it. The zero delta of the
 * first frame runs through the expected numbers.
 */
#include <gtest/gtest.h>
#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"

namespace engine::testing {
namespace {

// Counts fixed steps per frame and what the clocks read inside them.
struct FixedCounter : Script {
  std::vector<int> steps_per_frame;
  std::vector<float> fixed_deltas, fixed_times;
  void fixed_update() override {
    // back() needs an entry for the current frame, so the hook from install_counter must have run
    // before the first fixed step.
    ++steps_per_frame.back();
    fixed_deltas.push_back(object().engine().time().delta_time());
    fixed_times.push_back(object().engine().time().time());
  }
};

FixedCounter& install_counter(Engine& engine) {
  auto& counter = engine.create_object("Counter").add_component<FixedCounter>();
  // Pushing a zero also records frames that run no fixed step. The hook holds a reference to the
  // component, so the counter has to exist for as long as the engine steps.
  engine.hooks().add(FramePhase::InputSampling, [&counter] { counter.steps_per_frame.push_back(0); });
  return counter;
}

TEST(TimeTest, FrameDeltaAndScaleGiveTheFixedStepsAndTheAccumulatedClocks) {
  struct Row {
    double dt;
    float scale;
    int frames;  // after the first frame, whose dt is 0
    std::vector<int> fixed_steps;
    double time, unscaled_time, delta, unscaled_delta;
  };
  // Time left over from a frame carries into the next. At 0.05 s, 0.05 / 0.02 gives 2 steps with
  // 0.01 left, then 0.06 / 0.02 gives 3, hence 2, 3, 2, 3. At the cap, 0.3333 gives 16 with 0.0133
  // left, 0.3467 gives 17 with 0.0067 left, and 0.34 gives 17.
  const Row rows[] = {
      {0.02, 1, 3, {0, 1, 1, 1}, 0.06, 0.06, 0.02, 0.02},
      {0.05, 1, 4, {0, 2, 3, 2, 3}, 0.2, 0.2, 0.05, 0.05},
      {1.0, 1, 3, {0, 16, 17, 17}, 1.0, 1.0, 1.0 / 3, 1.0 / 3},  // capped at 1/3 s
      {0.1, 0, 3, {0, 0, 0, 0}, 0, 0.3, 0, 0.1},
      {0.1, 0.5f, 4, {0, 2, 3, 2, 3}, 0.2, 0.4, 0.05, 0.1},
      {0.04, 2, 2, {0, 4, 4}, 0.16, 0.08, 0.08, 0.04},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt::format("dt {} at scale {}", row.dt, row.scale));
    Engine engine;
    auto& counter = install_counter(engine);
    engine.time().set_time_scale(row.scale);
    engine.step_frames(1 + row.frames, row.dt);
    const Time& time = engine.time();
    EXPECT_EQ(counter.steps_per_frame, row.fixed_steps);
    EXPECT_EQ(time.frame_count(), 1 + row.frames);
    EXPECT_NEAR(time.time(), row.time, 1e-5);
    EXPECT_NEAR(time.unscaled_time(), row.unscaled_time, 1e-5);
    EXPECT_NEAR(time.delta_time(), row.delta, 1e-6);
    EXPECT_NEAR(time.unscaled_delta_time(), row.unscaled_delta, 1e-6);
    // Inside a fixed step the frame delta reads the fixed one and time the fixed time.
    for (std::size_t i = 0; i < counter.fixed_deltas.size(); ++i) {
      EXPECT_FLOAT_EQ(counter.fixed_deltas[i], 0.02f);
      // The first fixed step already reads 0.02, not 0, hence i + 1.
      EXPECT_NEAR(counter.fixed_times[i], 0.02 * static_cast<double>(i + 1), 1e-5);
    }
    EXPECT_FALSE(time.in_fixed_step());
  }
}

TEST(TimeTest, TheFirstFrameHasAZeroDeltaWhateverTheStepAsksFor) {
  Engine engine;
  engine.step(0.5);
  EXPECT_EQ(engine.time().frame_count(), 1);
  EXPECT_EQ(engine.time().delta_time(), 0.f);
  EXPECT_EQ(engine.time().unscaled_time(), 0.f);
  engine.step(0.25);
  EXPECT_FLOAT_EQ(engine.time().delta_time(), 0.25f);
  EXPECT_FLOAT_EQ(engine.time().time(), 0.25f);

  ManualClock clock;
  clock.set(100);
  EngineConfig config;
  config.clock = &clock;
  Engine clocked(config);
  clock.advance(5);
  // The 5 s that passed before the first frame do not show up in its delta.
  clocked.step();
  EXPECT_EQ(clocked.time().delta_time(), 0.f);
  clock.advance(0.1);
  clocked.step();
  EXPECT_NEAR(clocked.time().delta_time(), 0.1, 1e-6);
  clock.advance(2);
  // 5 + 0.1 + 2 = 7.1 s since construction; the clock's start value of 100 does not count.
  EXPECT_NEAR(clocked.time().real_time_since_startup(), 7.1, 1e-4);  // read from the clock at once
  clocked.step();
  // The 2 s gap is cut to the cap of 1/3 s, as with an explicit step.
  EXPECT_NEAR(clocked.time().unscaled_delta_time(), 1.0 / 3, 1e-6);
}

TEST(TimeTest, ATimeScaleChangeInsideAFrameAppliesFromTheNextFrame) {
  Engine engine;
  auto& counter = install_counter(engine);
  struct Changer : Script {
    float seen_delta = -1;
    void update() override {
      auto& time = object().engine().time();
      // The first frame has a zero delta, so the change is made in the second, whose delta is 0.1.
      if (time.frame_count() != 2) return;
      time.set_time_scale(0.5f);
      seen_delta = time.delta_time();
    }
  };
  auto& changer = engine.create_object("Changer").add_component<Changer>();
  engine.step_frames(3, 0.1);
  EXPECT_FLOAT_EQ(changer.seen_delta, 0.1f);
  EXPECT_FLOAT_EQ(engine.time().time_scale(), 0.5f);
  EXPECT_FLOAT_EQ(engine.time().delta_time(), 0.05f);
  // The three frames add 0, 0.1 and 0.05. The fixed steps follow the same deltas: 0.1 / 0.02 is 5,
  // and 0.05 / 0.02 is 2 with 0.01 left.
  EXPECT_NEAR(engine.time().time(), 0.15, 1e-6);
  EXPECT_EQ(counter.steps_per_frame, (std::vector<int>{0, 5, 2}));

  EXPECT_THROW(engine.time().set_time_scale(-1), ArgumentError);
  EXPECT_FLOAT_EQ(engine.time().time_scale(), 0.5f);
}

TEST(TimeTest, SmoothedDeltaIsTheMeanOfTheLastTenScaledDeltas) {
  struct Row {
    double dt;
    float scale;
    int frames;
    double smoothed;  // after these frames, following the rows before
  };
  // The rows share one engine, so their order matters. After the second row eleven frames have run
  // and the zero one has left the window: (0.3 + 1.4) / 10 = 0.17. The last row mixes five deltas
  // of 0.1 with five zeros, giving 0.05.
  const Row rows[] = {
      {0.1, 1, 4, (0 + 0.1 * 3) / 4},   // the zero first frame counts
      {0.2, 1, 7, (0.1 * 3 + 0.2 * 7) / 10},
      {0.2, 0.5f, 10, 0.1},
      {0.2, 0, 5, 0.05},
  };
  Engine engine;
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt::format("{} frames of {} at scale {}", row.frames, row.dt, row.scale));
    engine.time().set_time_scale(row.scale);
    engine.step_frames(row.frames, row.dt);
    EXPECT_NEAR(engine.time().smooth_delta_time(), row.smoothed, 1e-6);
  }
}

}  // namespace
}  // namespace engine::testing
