#pragma once

#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"

// Voice and sound helpers of the classic kitchen's older scenes.
namespace classic {

// The player muted the effects group (the older scenes speak in it and skip
// their lines and line waits while it is muted).
bool FxMuted();

// Seconds of the named clip of the current language (else the
// language-independent one); 0 when there is none (the lookup logs that).
float ClipLength(std::string_view name);

// Plays a line in the effects group unless that group is muted; tells whether it did.
bool SayInFx(std::string_view name);

// Releases the voice group and plays the line there.
void SayInVoice(std::string_view name);

// Releases the voice group and plays the line in the effects group.
void SayInFxAfterVoice(std::string_view name);

// Plays the named clip of the current language on the scene's audio source, when there is one.
void PlayLineOn(const engine::Ref<engine::AudioSource>& source, std::string_view name);

// Keeps the device screen from sleeping.
void KeepScreenAwake();

}  // namespace classic
