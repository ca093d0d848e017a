/*
 * Keeps no state of its own: calls go on to an audio group, the vibration switch or the
 * localization manager. Volumes belong to one group each, while the on/off switches act on all
 * groups at once.
 */
#include "game/shell/settings/game_settings.hpp"

#include "game/shell/audio/stream_group.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/content/platform_services/vibration.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace {

using KWO::Audio::AudioControllerBase;
using KWO::Audio::AudioStreamContainer;

// The enumerator's number is the group's key, so renumbering StreamGroup would redirect these
// calls.
AudioStreamContainer& Group(KWO::StreamGroup group) {
  return AudioControllerBase::GetGroup(static_cast<int>(group));
}

void MuteEveryGroup(bool mute) {
  for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->Mute(mute, true);
}

}  // namespace

// The handler is stored in the group's own event, so it stays subscribed after this small
// VolumeEvent is gone. A later VolumeEvent with the same group number can remove it.
GameSettings::VolumeEvent& GameSettings::VolumeEvent::operator+=(VolumeHandler handler) {
  AudioControllerBase::GetGroup(group_).OnGroupVolumeChanged += std::move(handler);
  return *this;
}

GameSettings::VolumeEvent& GameSettings::VolumeEvent::operator-=(const VolumeHandler& handler) {
  AudioControllerBase::GetGroup(group_).OnGroupVolumeChanged -= handler;
  return *this;
}

GameSettings::VolumeEvent GameSettings::OnMusicVolumeChanged() {
  return VolumeEvent(static_cast<int>(KWO::StreamGroup::MUSIC));
}

GameSettings::VolumeEvent GameSettings::OnSoundsVolumeChanged() {
  return VolumeEvent(static_cast<int>(KWO::StreamGroup::FX));
}

KWO::SafeEvent<void(bool)>& GameSettings::OnVibroEnabled() {
  return KWO::Vibration::OnVibroEnabled();
}

bool GameSettings::IsVibroEnabled() {
  return KWO::Vibration::IsEnabled();
}

void GameSettings::EnableVibro(bool enabled) {
  KWO::Vibration::SetEnabled(enabled, true);
}

bool GameSettings::IsSoundsEnabled() {
  return !Group(KWO::StreamGroup::FX).IsMuted();
}

// Answers for the effects group: if music alone was muted elsewhere, this still gives true.
bool GameSettings::IsMusicEnabled() {
  return IsSoundsEnabled();
}

void GameSettings::EnableSounds(bool enabled) {
  // The flag is inverted because groups store muting: enabled = true passes mute = false.
  MuteEveryGroup(!enabled);
}

// Has the same effect as EnableSounds, so EnableMusic(false) silences the effects too.
void GameSettings::EnableMusic(bool enabled) {
  MuteEveryGroup(!enabled);
}

float GameSettings::GetMusicVol() {
  return Group(KWO::StreamGroup::MUSIC).Volume();
}

void GameSettings::SetMusicVol(float volume) {
  Group(KWO::StreamGroup::MUSIC).SetVolume(volume, true);
}

float GameSettings::GetSoundsVol() {
  return Group(KWO::StreamGroup::FX).Volume();
}

void GameSettings::SetSoundsVol(float volume) {
  Group(KWO::StreamGroup::FX).SetVolume(volume, true);
}

KWO::Languages::Language GameSettings::GetCurrentLang() {
  return KWO::LocalizationManager::GetLanguage();
}
