#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/audio_clip_info.hpp"
#include "engine/assets/audio_format.hpp"
#include "engine/audio/clip_pcm.hpp"
#include "engine/core/life_token.hpp"
#include "engine/data/asset.hpp"

namespace engine {

// An immutable sound asset, shared by every holder. Its header is read at
// load; the body is decoded on first need (preload) and kept while the clip
// lives. A clip of a content bundle unloaded together with its objects dies:
// handles to it test false from then on.
class AudioClip final : public Asset {
  struct Passkey {};

 public:
  // WAV or Ogg Vorbis bytes (kUnknown picks by magic bytes). Null for
  // unsupported, malformed or out-of-limits input, with the reason put in
  // `error` when given, else logged.
  static std::shared_ptr<AudioClip> from_bytes(std::string name, std::vector<std::uint8_t> bytes,
                                               AudioFormat format = AudioFormat::kUnknown,
                                               std::string* error = nullptr);
  // Named after the file stem; the suffix, else the magic bytes, picks the format.
  static std::shared_ptr<AudioClip> from_file(const std::string& path);
  // Generated sound: interleaved samples in [-1, 1] (clamped), 1 or 2 channels.
  static std::shared_ptr<AudioClip> from_samples(std::string name, int frequency, int channels,
                                                 std::span<const float> interleaved);

  AudioClip(Passkey, std::string name, AudioClipInfo info, std::vector<std::uint8_t> encoded, AudioFormat format);

  int frequency() const { return info_.frequency; }
  int channels() const { return info_.channels; }
  std::int64_t samples() const { return info_.sample_count; }  // frames per channel
  double length() const { return info_.length_seconds; }      // samples / frequency
  const AudioClipInfo& info() const { return info_; }

  // Decodes the body now unless done already (main thread). A body that
  // fails to decode plays as silence of the header's length.
  void preload();
  bool is_loaded() const { return pcm_ != nullptr; }
  // The decoded sound; null before preload.
  const std::shared_ptr<const ClipPcm>& pcm() const { return pcm_; }

  bool is_alive() const { return life_->alive; }
  // Marks the clip dead (its content bundle went with all its objects).
  void kill() { life_->alive = false; }
  const LifeTokenPtr& life_token() const { return life_; }

 private:
  AudioClipInfo info_;
  AudioFormat format_;
  std::vector<std::uint8_t> encoded_;  // dropped once decoded
  std::shared_ptr<const ClipPcm> pcm_;
  LifeTokenPtr life_ = std::make_shared<LifeToken>();
};

}  // namespace engine
