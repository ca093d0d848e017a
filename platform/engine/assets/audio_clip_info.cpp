/*
 * Derives a clip's length from its header counts and checks the result against the shared audio
 * limits.
 */
#include "engine/assets/audio_clip_info.hpp"

#include <fmt/format.h>

namespace engine {

AudioClipInfo AudioClipInfo::from_counts(int frequency, int channels, std::int64_t sample_count) noexcept {
  // A frequency of zero or less gives length 0 instead of a division by zero; 88200 frames at
  // 44100 Hz give 2.0 seconds.
  const double length = frequency > 0 ? static_cast<double>(sample_count) / frequency : 0.0;
  return {length, frequency, channels, sample_count};
}

std::optional<std::string> audio_limits_violation(const AudioClipInfo& info) {
  if (info.channels < 1 || info.channels > kMaxAudioChannels) {
    return fmt::format("unsupported channel count {} (1 to {})", info.channels, kMaxAudioChannels);
  }
  if (info.frequency < kMinAudioFrequency || info.frequency > kMaxAudioFrequency) {
    return fmt::format("unsupported frequency {} Hz ({} to {})", info.frequency, kMinAudioFrequency,
                       kMaxAudioFrequency);
  }
  // Exactly 1800 seconds still passes. The length is taken as stored, so it must already match the
  // counts.
  if (info.sample_count < 0 || info.length_seconds > kMaxAudioLengthSeconds) {
    return fmt::format("clip too long ({:.1f} s, at most {:.0f} s)", info.length_seconds, kMaxAudioLengthSeconds);
  }
  return std::nullopt;
}

}  // namespace engine
