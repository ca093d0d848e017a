#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/audio_backend.hpp"

namespace engine {

// Picked at start (--audio sdl|null); the headless runner and tests use null.
enum class AudioBackendKind { kSdl, kNull };

std::optional<AudioBackendKind> parse_audio_backend_kind(std::string_view name);

// The SDL device falls back to the null backend (with one warning) when it
// cannot be opened.
std::unique_ptr<AudioBackend> make_audio_backend(AudioBackendKind kind);

}  // namespace engine
