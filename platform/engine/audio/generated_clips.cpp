/*
 * Builds tone and silent clips by filling an interleaved float buffer for AudioClip::from_samples.
 */
#include "engine/audio/generated_clips.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

std::int64_t generated_frame_count(double seconds, int rate) {
  return std::llround(std::max(0.0, seconds) * rate);
}

std::shared_ptr<AudioClip> make_tone(std::string name, double seconds, double hz, int rate, int channels,
                                     float amplitude) {
  const std::int64_t frames = generated_frame_count(seconds, rate);
  // A negative channel count would become a huge size, so it counts as 0; the buffer is then empty
  // and the loop's division by channels is not reached.
  std::vector<float> samples(static_cast<std::size_t>(frames * std::max(channels, 0)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Integer division gives a frame's channels the same value: in stereo, samples 6 and 7 both
    // belong to frame 3.
    const auto frame = static_cast<double>(i / static_cast<std::size_t>(channels));
    samples[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * frame / rate));
  }
  return AudioClip::from_samples(std::move(name), rate, channels, samples);
}

std::shared_ptr<AudioClip> make_silence(std::string name, double seconds, int rate, int channels) {
  const std::vector<float> samples(static_cast<std::size_t>(generated_frame_count(seconds, rate) * std::max(channels, 0)));
  return AudioClip::from_samples(std::move(name), rate, channels, samples);
}

}  // namespace engine
