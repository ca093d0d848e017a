/*
 * Checks the samples the software mixer puts out, using a null backend in capture mode as the
 * output. Each test starts sources, steps the engine and reads the interleaved stereo capture,
 * measuring it by peak, by zero crossings or at single indices. Captured sound piles up across
 * steps, so tests that measure only a part call clear_capture() just before it.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "platform/engine/audio/audio_fixture.hpp"

namespace engine::testing {
namespace {

std::vector<float> channel(std::span<const float> stereo, int index) {
  std::vector<float> out;
  for (std::size_t i = static_cast<std::size_t>(index); i < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

float peak(std::span<const float> samples) {
  float result = 0;
  for (float sample : samples) result = std::max(result, std::abs(sample));
  return result;
}

// Frequency from sign changes over a span of output frames.
double frequency_of(std::span<const float> samples) {
  int crossings = 0;
  // Zero counts as positive, so touching zero from above is no crossing. A cycle crosses twice:
  // 1000 crossings in 24000 frames at 48 kHz give 1000 / 2 / 0.5 s = 1000 Hz. The span must hold a
  // single channel.
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings / 2.0 / (static_cast<double>(samples.size()) / kOutputRate);
}

class MixerOutput : public AudioTest {
 protected:
  MixerOutput() {
    auto backend = std::make_unique<NullAudioBackend>(NullAudioBackend::Mode::kCapture);
    // Taken before the move: audio() owns the backend from then on, and capture_ is valid only
    // while that backend stays set.
    capture_ = backend.get();
    audio().set_backend(std::move(backend));
  }
  std::vector<float> left() const { return channel(capture_->captured(), 0); }

  NullAudioBackend* capture_ = nullptr;
};

TEST_F(MixerOutput, RendersWholeOutputFramesCarryingTheRemainder) {
  // Dropping the third of a frame at each step would give 90 * 533 = 47970 frames instead of
  // 48000.
  step(90, 1.0 / 90);  // 533 1/3 frames each
  EXPECT_EQ(capture_->captured().size(), static_cast<std::size_t>(kOutputRate) * kOutputChannels);
}

TEST_F(MixerOutput, ResamplesToTheOutputRateAndByPitch) {
  const struct {
    float pitch;
    double hz;
  } cases[] = {{1.0f, 1000.0}, {2.0f, 2000.0}, {0.5f, 500.0}};
  for (const auto& c : cases) {
    auto& source = add_source(make_tone("tone", 2.0, 1000.0, 44100, 1, 0.5f));
    source.set_pitch(c.pitch);
    source.play();
    capture_->clear_capture();
    // Half a second of output. Even at pitch 2 this uses only 1 s of the 2 s clip, so the tone
    // never ends inside the measured span.
    step(30);
    EXPECT_NEAR(frequency_of(left()), c.hz, c.hz * 0.01) << c.pitch;
    EXPECT_NEAR(peak(left()), 0.5f, 0.01f) << c.pitch;
    engine_.destroy_immediate(source);
  }
}

TEST_F(MixerOutput, GainIsClampedVolumeTimesListenerVolume) {
  const struct {
    const char* name;
    float volume;
    float listener;
    float expected_peak;
  } cases[] = {
      {"volume 1", 1.0f, 1.0f, 0.5f},
      {"volume 1.7 clamps to 1", 1.7f, 1.0f, 0.5f},
      {"listener 0.5 halves", 1.0f, 0.5f, 0.25f},
      {"volume 0.5 and listener 0.5", 0.5f, 0.5f, 0.125f},
  };
  for (const auto& c : cases) {
    auto& source = add_source(make_tone("tone", 2.0, 440.0, 48000, 2, 0.5f));
    source.set_volume(c.volume);
    // The listener volume belongs to audio(), not to the source, and outlives each case, so every
    // case sets its own.
    audio().set_listener_volume(c.listener);
    source.play();
    capture_->clear_capture();
    step(10);
    EXPECT_NEAR(peak(capture_->captured()), c.expected_peak, 0.002f) << c.name;
    engine_.destroy_immediate(source);
  }
}

TEST_F(MixerOutput, MuteAndPitchZeroAreSilentWhileThePositionAdvancesOrStays) {
  auto& muted = add_source(make_tone("tone", 2.0, 440.0, 48000, 1, 0.5f));
  auto& halted = add_source(make_tone("tone", 2.0, 440.0, 48000, 1, 0.5f));
  muted.set_mute(true);
  halted.set_pitch(0);
  muted.play();
  halted.play();
  halted.set_time_samples(1234);
  capture_->clear_capture();
  // 30 frames of 800 samples take the muted source to 24000, while pitch 0 keeps the other at
  // 1234.
  step(30);
  EXPECT_EQ(peak(capture_->captured()), 0.0f);
  EXPECT_EQ(muted.time_samples(), 24000);
  EXPECT_EQ(halted.time_samples(), 1234);
  EXPECT_TRUE(muted.is_playing());
  EXPECT_TRUE(halted.is_playing());
}

TEST_F(MixerOutput, SumIsClampedToFullScale) {
  // Both start in the same frame with equal tones, so they stay in phase and their peaks add up.
  for (int i = 0; i < 2; ++i) add_source(make_tone("loud", 1.0, 440.0, 48000, 1)).play();
  step(10);
  EXPECT_EQ(peak(capture_->captured()), 1.0f);
}

TEST_F(MixerOutput, MonoPlaysCentredAndStereoAsIs) {
  const std::vector<float> mono(4800, 0.5f);
  std::vector<float> stereo;
  for (int i = 0; i < 4800; ++i) stereo.insert(stereo.end(), {0.5f, -0.25f});
  add_source(AudioClip::from_samples("mono", 48000, 1, mono)).play();
  step(1);
  const auto samples = capture_->captured();
  // Samples are interleaved: 100 and 101 are the left and right of output frame 50.
  EXPECT_NEAR(samples[100], 0.5f, 1e-4f);
  EXPECT_NEAR(samples[101], 0.5f, 1e-4f);
  // Removed so that it does not mix into the stereo part; the 0.1 s clip would still be playing.
  engine_.destroy_immediate(*holder_.get_component<AudioSource>());

  capture_->clear_capture();
  add_source(AudioClip::from_samples("stereo", 48000, 2, stereo)).play();
  step(1);
  EXPECT_NEAR(capture_->captured()[100], 0.5f, 1e-4f);
  EXPECT_NEAR(capture_->captured()[101], -0.25f, 1e-4f);
}

TEST_F(MixerOutput, VolumeChangesRampWithinFiveMillisecondsWithoutMovingThePosition) {
  const std::vector<float> constant(96000, 0.5f);
  auto& source = add_source(AudioClip::from_samples("dc", 48000, 1, constant));
  source.play();
  // Plays one frame at full volume first, so the change below hits a voice that is already
  // sounding.
  step(1);
  capture_->clear_capture();
  source.set_volume(0);
  step(1);
  // 5 ms is 240 of the 800 frames in this step, so the capture holds the whole ramp and the
  // silence after it.
  const auto out = left();
  EXPECT_GT(out.front(), 0.45f);                     // no jump
  EXPECT_EQ(out[static_cast<std::size_t>(0.005 * kOutputRate)], 0.0f);  // silent after 5 ms
  EXPECT_EQ(source.time_samples(), 2 * 800);
}

}  // namespace
}  // namespace engine::testing
