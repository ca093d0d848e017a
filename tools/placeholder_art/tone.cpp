/*
 * Synthesises a tone by averaging sine waves into a mono sample buffer and wrapping it in an audio
 * clip. A loop and a one-shot share the frame count but compute samples differently: the loop
 * bends its frequencies to fit the clip, while the one-shot keeps them exact and shapes the volume
 * over time.
 */
#include "placeholder_art/tone.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/generated_clips.hpp"
#include "engine/io/file_system.hpp"

namespace placeholder_art {

namespace {

constexpr double kAttackSeconds = 0.005;

// Whole periods of each frequency over `frames`.
std::vector<std::int64_t> periods_over(const std::vector<double>& frequencies, std::int64_t frames) {
  std::vector<std::int64_t> periods;
  for (double hz : frequencies) {
    // 440 Hz over 441 frames is 4.4 periods, rounded to 4, so it plays at 400 Hz; the shorter the
    // clip, the larger such a shift can be. 20 Hz would round to 0 and is raised to 1.
    const auto whole = static_cast<std::int64_t>(std::llround(hz * static_cast<double>(frames) / kToneRate));
    periods.push_back(std::max<std::int64_t>(1, whole));
  }
  return periods;
}

// The loop's sample at `frame`: exact phases from integers, so the last frame leads into the first.
float loop_sample(const std::vector<std::int64_t>& periods, std::int64_t frame, std::int64_t frames) {
  double sum = 0.0;
  for (std::int64_t count : periods) {
    // The remainder drops whole turns before any floating-point work. With 4 periods in 441
    // frames, frame 441 would give 1764 % 441 = 0, the same phase as frame 0.
    sum += std::sin(2.0 * std::numbers::pi * static_cast<double>((count * frame) % frames) / static_cast<double>(frames));
  }
  return static_cast<float>(sum / static_cast<double>(periods.size()));
}

float one_shot_sample(const std::vector<double>& frequencies, std::int64_t frame, std::int64_t frames) {
  const double t = static_cast<double>(frame) / kToneRate;
  double sum = 0.0;
  for (double hz : frequencies) sum += std::sin(2.0 * std::numbers::pi * hz * t);
  const double rise = std::min(1.0, t / kAttackSeconds);
  // Falls from 1 at the first frame to 0 at the last and is squared below, so the sound fades
  // quickly at first and then gently. A single-frame clip takes 0, avoiding a division by zero.
  const double left = frames > 1 ? 1.0 - static_cast<double>(frame) / static_cast<double>(frames - 1) : 0.0;
  return static_cast<float>(rise * left * left * sum / static_cast<double>(frequencies.size()));
}

}  // namespace

std::shared_ptr<engine::AudioClip> make_tone(const ToneDescription& tone) {
  // At least one frame, since the loop's phase is divided by this count.
  const std::int64_t frames = std::max<std::int64_t>(1, engine::generated_frame_count(tone.seconds, kToneRate));
  const auto periods = periods_over(tone.frequencies, frames);
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (std::int64_t frame = 0; frame < frames; ++frame) {
    const float sample = tone.loop ? loop_sample(periods, frame, frames) : one_shot_sample(tone.frequencies, frame, frames);
    samples[static_cast<std::size_t>(frame)] = tone.volume * sample;
  }
  return engine::AudioClip::from_samples(engine::fs::file_name(tone.path), kToneRate, 1, samples);
}

}  // namespace placeholder_art
