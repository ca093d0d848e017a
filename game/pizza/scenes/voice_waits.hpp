#pragma once

#include <string_view>

#include "engine/core/routine.hpp"
#include "service/content/audio/playing_sound.hpp"

// The cutscenes' voice lines and the two ways they wait on them.
namespace VoiceWaits {

// The line at volume 1 without loop in the voice group.
KWO::Audio::PlayingSound Say(std::string_view key, float volume = 1);
// Until the line has stopped (also when it is stopped early); for a refused
// line, while sounds are refused.
engine::Yield UntilEnded(const KWO::Audio::PlayingSound& line);
// The line's time left read once (0.1 s for a refused line), on scaled time.
engine::Yield ForTimeLeft(const KWO::Audio::PlayingSound& line);

}  // namespace VoiceWaits
