#pragma once

namespace engine {

// Registers the audio components and their authored fields.
void register_audio_types();

}  // namespace engine
