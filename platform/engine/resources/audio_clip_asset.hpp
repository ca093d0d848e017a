#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/audio_clip_info.hpp"
#include "engine/assets/audio_format.hpp"
#include "engine/data/asset.hpp"

namespace engine {

// A WAV or Ogg Vorbis clip as loaded: its header facts and the file's bytes;
// the audio module decodes the samples when it needs them.
class AudioClipAsset final : public Asset {
 public:
  AudioClipAsset(AudioClipInfo info, AudioFormat format, std::shared_ptr<const std::vector<std::uint8_t>> bytes)
      : info_(info), format_(format), bytes_(std::move(bytes)) {}

  const AudioClipInfo& info() const { return info_; }
  double length_seconds() const { return info_.length_seconds; }
  AudioFormat format() const { return format_; }
  const std::shared_ptr<const std::vector<std::uint8_t>>& bytes() const { return bytes_; }
  // The whole clip as interleaved floats; nothing when the body is malformed.
  std::optional<DecodedAudio> decode(std::string* error = nullptr) const;

 private:
  AudioClipInfo info_;
  AudioFormat format_;
  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

}  // namespace engine
