#include "service/content/audio/audio_controller_base.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/audio_system.hpp"
#include "engine/core/errors.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::Audio {

namespace {
constexpr float kAdsMuteBelow = 0.01F;
constexpr int kVoiceGroup = AudioGroupSettings::VOICE;
constexpr int kMusicGroup = AudioGroupSettings::MUSIC;
}  // namespace

AudioControllerState::AudioControllerState(engine::Engine& engine) {
  const float volume = engine.prefs().get_float(AudioControllerBase::kMainVolumePref, 1.0F);
  engine.audio().set_listener_volume(volume);
  engine.audio().set_listener_paused(false);
  AdsInterop::muteSounds(volume < kAdsMuteBelow);
  const auto& settings = KWOSettings::settings().audio_groups;
  for (std::size_t i = 0; i < settings.size(); ++i) {
    groups.push_back(std::make_unique<AudioStreamContainer>(
        settings[i], AudioControllerBase::GetDefaultNameGroup(static_cast<int>(i))));
  }
  SceneLoaderBase::SubscribeScreenObscured(Function(&AudioControllerBase::OnSceneTransitionStart));
  SceneLoaderBase::SubscribeLoadProgress(Function(&AudioControllerBase::OnSceneLoadProgressChange));
}

AudioControllerState& AudioControllerBase::State() {
  return engine::Engine::current().module_state<AudioControllerState>();
}

std::string AudioControllerBase::GetDefaultNameGroup(int index) {
  switch (index) {
    case AudioGroupSettings::FX: return "FX";
    case AudioGroupSettings::VOICE: return "VOICE";
    case AudioGroupSettings::MUSIC: return "MUSIC";
    default: return fmt::format("Id {}", index);
  }
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
  auto& groups = State().groups;
  if (index < 0 || static_cast<std::size_t>(index) >= groups.size()) {
    throw engine::IndexOutOfRangeError(fmt::format("Audio group {} is not configured ({} groups)", index,
                                                   groups.size()));
  }
  return *groups[static_cast<std::size_t>(index)];
}

int AudioControllerBase::GroupCount() { return static_cast<int>(State().groups.size()); }

PlayingSound AudioControllerBase::PlayInGroup(std::string_view name, int group, float volume, bool loop) {
  std::vector<engine::AudioClipRef> clips;
  if (auto clip = LocalizationManager::GetSound(name)) clips.emplace_back(std::move(clip));
  return AudioHandler(std::move(clips)).Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
  return PlayInGroup(name, kMusicGroup, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view name, float volume, bool loop) {
  return PlayInGroup(name, kVoiceGroup, volume, loop);
}

int AudioControllerBase::StopSound(std::string_view name) {
  int count = 0;
  for (const auto& group : State().groups) count += group->StopSound(name);
  return count;
}

void AudioControllerBase::Release() {
  for (const auto& group : State().groups) group->StopSounds();
}

void AudioControllerBase::ReleaseLeaveMusic() {
  for (const auto& group : State().groups) {
    if (!group->IsMusicLike()) group->StopSounds();
  }
}

bool AudioControllerBase::IsSoundPlaying(std::string_view name) {
  return std::ranges::any_of(State().groups, [&](const auto& group) { return group->IsSoundPlaying(name); });
}

void AudioControllerBase::SetVolume(float volume, bool save) {
  auto& engine = engine::Engine::current();
  State();
  engine.audio().set_listener_volume(volume);
  if (!save) return;
  engine.prefs().set_float(kMainVolumePref, volume);
  NextFrameCall::SavePrefs();
  AdsInterop::muteSounds(volume < kAdsMuteBelow);
}

float AudioControllerBase::GetVolume() {
  State();
  return engine::Engine::current().audio().listener_volume();
}

bool AudioControllerBase::IsEnabledSounds() {
  return GetVolume() != 0 &&
         std::ranges::any_of(State().groups, [](const auto& group) { return !group->IsMuted(); });
}

bool AudioControllerBase::IsValidPlay() {
  auto& state = State();
  if (!state.valid_play && !SceneLoaderBase::IsLoadingLevel()) state.valid_play = true;
  return state.valid_play;
}

void AudioControllerBase::OnSceneTransitionStart() {
  ReleaseLeaveMusic();
  State().valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float progress) { State().valid_play = progress > 0.5F; }

}  // namespace KWO::Audio
