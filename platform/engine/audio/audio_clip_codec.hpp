#pragma once

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/data/field_codec.hpp"

namespace engine {

// Authored clip fields are asset references by path, like any shared asset.
template <>
struct FieldCodec<AudioClipRef> : CopiedByValue<AudioClipRef> {
  using Shared = FieldCodec<std::shared_ptr<AudioClip>>;
  static std::string kind() { return Shared::kind(); }
  static bool read(const nlohmann::json& json, AudioClipRef& value, ReadContext& context) {
    std::shared_ptr<AudioClip> clip;
    if (!Shared::read(json, clip, context)) return false;
    value = AudioClipRef(std::move(clip));
    return true;
  }
  static nlohmann::json write(const AudioClipRef& value, WriteContext& context) {
    return Shared::write(value.shared(), context);
  }
};

}  // namespace engine
