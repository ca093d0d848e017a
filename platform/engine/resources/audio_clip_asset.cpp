/*
 * Decodes a loaded clip's bytes on request; the asset keeps no decoded samples.
 */
#include "engine/resources/audio_clip_asset.hpp"

#include "engine/assets/audio_decoder.hpp"

namespace engine {

std::optional<DecodedAudio> AudioClipAsset::decode(std::string* error) const {
  return decode_audio(*bytes_, format_, error);
}

}  // namespace engine
