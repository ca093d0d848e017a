/*
 * Maps the names "sdl" and "null", matched exactly, to backend kinds and builds the chosen one.
 * When the device does not open, control falls through to the null backend, so callers get a
 * backend either way.
 */
#include "engine/audio/audio_backend_choice.hpp"

#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio/sdl_audio_backend.hpp"

namespace engine {

std::optional<AudioBackendKind> parse_audio_backend_kind(std::string_view name) {
  if (name == "sdl") return AudioBackendKind::kSdl;
  if (name == "null") return AudioBackendKind::kNull;
  return std::nullopt;
}

std::unique_ptr<AudioBackend> make_audio_backend(AudioBackendKind kind) {
  if (kind == AudioBackendKind::kSdl) {
    if (auto device = SdlAudioBackend::open()) return device;
  }
  return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
