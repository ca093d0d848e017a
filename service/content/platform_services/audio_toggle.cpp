/*
 * Links a settings toggle to the master sound, one audio group or vibration, with the toggle's
 * value inverted against the sound. Enabling the object reads the current state into the toggle
 * through SetValues(); a change by the player travels the other way through OnValueChanged(). The
 * `active` flag separates the two directions.
 */
#include "service/content/platform_services/audio_toggle.hpp"

#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/platform_services/vibration.hpp"

namespace KWO {

namespace {

using Audio::AudioControllerBase;

// The audio group a group switch mutes.
std::optional<int> GroupOf(AudioToggle::Toggles type) {
  switch (type) {
    case AudioToggle::Toggles::FX: return 0;
    case AudioToggle::Toggles::Voice: return 1;
    case AudioToggle::Toggles::Music: return 2;
    default: return std::nullopt;
  }
}

bool CurrentlyOn(AudioToggle::Toggles type) {
  // Only a volume of exactly 0 shows as muted.
  if (type == AudioToggle::Toggles::Sounds) return AudioControllerBase::GetVolume() == 0;
  if (type == AudioToggle::Toggles::Vibro) return !Vibration::IsEnabled();
  const std::optional<int> group = GroupOf(type);
  // A type without a group shows as off.
  return group && AudioControllerBase::GetGroup(*group).IsMuted();
}

}  // namespace

void AudioToggle::awake() {
  const bool vibro_unsupported =
      ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(engine::Engine::current().facts().platform());
  if (ToggleType == Toggles::MusicDeprecated || vibro_unsupported) {
    // The hidden switch returns before the base class's awake() runs.
    object().set_active(false);
    return;
  }
  ToggleButton::awake();
}

void AudioToggle::on_enable() { SetValues(); }

void AudioToggle::SetValues() {
  // While this is false OnValueChanged() returns at once, so displaying a state neither applies
  // nor saves it again.
  active = false;
  SetToggle(CurrentlyOn(ToggleType));
  active = true;
}

void AudioToggle::OnValueChanged(bool value) {
  if (!active) return;
  if (ToggleType == Toggles::Sounds) {
    AudioControllerBase::Mute(value, true);
  } else if (ToggleType == Toggles::Vibro) {
    Vibration::SetEnabled(!value, true);
  } else if (const std::optional<int> group = GroupOf(ToggleType)) {
    AudioControllerBase::GetGroup(*group).Mute(value, false);
  }
}

}  // namespace KWO
