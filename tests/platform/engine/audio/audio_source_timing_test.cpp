/*
 * Checks how far an audio source moves per engine frame and on which frame it ends. The tests give
 * sources silent clips, step the fixture's engine by chosen frame times and compare is_playing(),
 * time() and time_samples() with positions worked out by hand. A source started between steps
 * first moves in the next step, so frames count from 1.
 */
#include <functional>
#include <optional>

#include "platform/engine/audio/audio_fixture.hpp"

namespace engine::testing {
namespace {

using AudioSourceTiming = AudioTest;

TEST_F(AudioSourceTiming, ClipsEndOnTheFrameTheirAdvanceReachesTheLength) {
  const auto fixed = [](int) { return kFrameDt; };
  // Sums to 1/12 s every four frames: 1.0 s after 48 frames.
  const auto varied = [](int frame) {
    constexpr double kCycle[] = {1.0 / 30, 1.0 / 90, 1.0 / 45, 1.0 / 60};
    return kCycle[(frame - 1) % 4];
  };
  const struct {
    const char* name;
    int rate;
    float pitch;
    std::function<double(int)> dt;
    std::optional<int> end_frame;
  } cases[] = {
      {"pitch 1", 44100, 1.0f, fixed, 60},
      {"pitch 0.5", 44100, 0.5f, fixed, 120},
      {"pitch 2", 44100, 2.0f, fixed, 30},
      {"22 050 Hz, fractional steps", 22050, 1.0f, fixed, 60},
      {"varied frame times", 44100, 1.0f, varied, 48},
      {"pitch 0 never ends", 44100, 0.0f, fixed, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // At 22 050 Hz a 1/60 s frame is 367.5 samples, so the position has to keep fractions to end
    // on frame 60; cut to 367, it would still be 30 samples short there.
    auto& source = add_source(make_silence("one second", 1.0, c.rate, 1));
    source.set_pitch(c.pitch);
    source.play();  // in frame 0: first advances in frame 1
    // Without an end frame the source gets 600 frames, 10 s at 1/60 s, and must still be playing.
    const int last = c.end_frame.value_or(600);
    double expected_seconds = 0;
    for (int k = 1; k < last; ++k) {
      engine_.step(c.dt(k));
      expected_seconds += c.dt(k) * c.pitch;
      ASSERT_TRUE(source.is_playing()) << "frame " << frame();
    }
    EXPECT_NEAR(source.time(), expected_seconds, 1e-6);
    engine_.step(c.dt(last));
    EXPECT_EQ(source.is_playing(), !c.end_frame.has_value()) << "frame " << frame();
    if (c.end_frame) {
      EXPECT_EQ(source.time_samples(), 0);
    }
    engine_.destroy_immediate(source);
  }
}

TEST_F(AudioSourceTiming, AudioRunsOnUnscaledTime) {
  auto& source = add_source(make_silence("clip", 1.0, 44100, 1));
  // On scaled time the source would stay at 0.
  engine_.time().set_time_scale(0.0f);
  source.play();
  step(30);
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
}

TEST_F(AudioSourceTiming, LoopingWrapsAndSwitchingLoopOffEndsAtTheNextClipEnd) {
  auto& source = add_source(make_silence("loop", 0.4, 48000, 2));
  source.set_loop(true);
  source.play();
  step(90);
  EXPECT_TRUE(source.is_playing());
  EXPECT_NEAR(source.time(), 0.3, 1e-5);  // 1.5 s mod 0.4 s

  source.set_loop(false);
  step(5);  // 0.3833 s into the clip
  EXPECT_TRUE(source.is_playing());
  step(1);  // 0.4 s: the clip's end
  EXPECT_FALSE(source.is_playing());
  EXPECT_EQ(source.time_samples(), 0);
}

}  // namespace
}  // namespace engine::testing
