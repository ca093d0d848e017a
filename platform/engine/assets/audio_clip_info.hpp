#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Limits for audio from untrusted files; decoders reject anything outside
// them before allocating sample memory.
inline constexpr int kMinAudioFrequency = 8000;
inline constexpr int kMaxAudioFrequency = 192000;
inline constexpr int kMaxAudioChannels = 2;
inline constexpr double kMaxAudioLengthSeconds = 30.0 * 60.0;

// What a clip's header tells, known without decoding the body.
struct AudioClipInfo {
  double length_seconds = 0.0;  // sample_count / frequency
  int frequency = 0;            // frames per second
  int channels = 0;
  std::int64_t sample_count = 0;  // frames (samples per channel)

  // Fills length_seconds from the other fields.
  static AudioClipInfo from_counts(int frequency, int channels, std::int64_t sample_count) noexcept;

  friend bool operator==(const AudioClipInfo&, const AudioClipInfo&) = default;
};

// Checks the limits above; gives the reason when they are not met.
std::optional<std::string> audio_limits_violation(const AudioClipInfo& info);

// A clip's PCM at its native rate: interleaved, in [-1, 1].
struct DecodedAudio {
  int frequency = 0;
  int channels = 0;
  std::vector<float> samples;
};

}  // namespace engine
