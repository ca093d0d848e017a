/*
 * Plays, stops and mutes sounds through a set of audio groups kept in the engine's module state.
 * Requests by name are resolved to clips by the localization manager, wrapped in an AudioHandler
 * and, for music and voice, started in their fixed group. The master volume and pause act on the
 * engine's listener, while the other volume and mute calls go to the groups. Scene loader
 * callbacks stop the sounds outside music and maintain the flag that IsValidPlay reports. The
 * first access to the state restores the saved volume and installs these callbacks.
 */
#include "service/content/audio/audio_controller_base.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/audio/audio_system.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/random.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/content/hidden_menu/audio_core_bridge.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::Audio {

namespace {
constexpr float kAdsMuteBelow = 0.01F;
constexpr int kVoiceGroup = AudioGroupSettings::VOICE;
constexpr int kMusicGroup = AudioGroupSettings::MUSIC;
}  // namespace

// Runs once per state, on the first State() call, and overwrites the listener's volume and pause.
// Methods that touch the listener therefore call State() first.
AudioControllerState::AudioControllerState(engine::Engine& engine) {
  const float volume = engine.prefs().get_float(AudioControllerBase::kMainVolumePref, 1.0F);
  engine.audio().set_listener_volume(volume);
  engine.audio().set_listener_paused(false);
  AdsInterop::muteSounds(volume < kAdsMuteBelow);
  const auto& settings = KWOSettings::settings().audio_groups;
  // A group's position in the settings is its index, so reordering the settings changes which
  // group GetGroup, music and voice use.
  for (std::size_t i = 0; i < settings.size(); ++i) {
    groups.push_back(std::make_unique<AudioStreamContainer>(
        settings[i], AudioControllerBase::GetDefaultNameGroup(static_cast<int>(i))));
  }
  // The groups are looked up when the callback runs, so it holds no pointers of its own.
  AudioCoreBridge::RegisterHandleTimeScale([](bool handle) {
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->HandleTimeScale(handle);
  });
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

// The pointers are borrowed: the state keeps ownership, so callers must not delete them.
std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
  std::vector<AudioStreamContainer*> groups;
  for (const auto& group : State().groups) groups.push_back(group.get());
  return groups;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
  auto groups = GetGroups();
  std::erase_if(groups, [&](const auto* group) { return group->IsMusicLike() != music_like; });
  return groups;
}

engine::AudioClipRef AudioControllerBase::GetSound(std::string_view snd_name) {
  return LocalizationManager::GetSound(snd_name);
}

namespace {

constexpr std::string_view kPausePrefix = "||";

// The seconds of a pause entry: an invariant decimal, blanks around allowed.
std::optional<float> ParsePause(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The entire text must be a number: "1.5" gives 1.5, while "1.5s" and an empty text give none.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// An unknown name yields an empty list, never a list holding a null clip.
std::vector<engine::AudioClipRef> SingleClip(std::string_view name) {
  std::vector<engine::AudioClipRef> clips;
  if (auto clip = LocalizationManager::GetSound(name)) clips.emplace_back(std::move(clip));
  return clips;
}

}  // namespace

// Builds the clip list and a parallel list of the pauses before each clip. For "a", "||1",
// "||0.5", "b", "||2", with both clips found, the clips are a and b and the intervals 0, 1.5 and
// 2.
AudioHandler AudioControllerBase::Play(std::span<const std::string> names) {
  if (names.empty()) {
    KWODebugExtensions::Error(KWODebug::Audio, "ArgumentNull - Audio clip names can not be empty!");
    return AudioHandler();
  }
  // A lone name is taken as a clip name without looking for the pause prefix, and a missing clip
  // logs no error here.
  if (names.size() == 1) return AudioHandler(SingleClip(names.front()));
  std::vector<engine::AudioClipRef> clips;
  std::vector<float> intervals;
  float pending = 0;
  for (const std::string& name : names) {
    if (std::string_view(name).starts_with(kPausePrefix)) {
      // Adjacent pauses add up, and one that cannot be parsed counts as zero.
      pending += ParsePause(std::string_view(name).substr(kPausePrefix.size())).value_or(0.0F);
      continue;
    }
    auto clip = LocalizationManager::GetSound(name);
    // Skipping a missing clip leaves the pending pause in place, so it carries over to the next
    // clip found.
    if (!clip) continue;
    clips.emplace_back(std::move(clip));
    // Stores the pause for this clip and resets the sum in one step, keeping one interval per
    // clip.
    intervals.push_back(std::exchange(pending, 0.0F));
  }
  if (clips.empty()) {
    KWODebugExtensions::Error(KWODebug::Audio,
                              fmt::format("No sound was found for a queue! Sound Names: {}", fmt::join(names, ", ")));
    return AudioHandler();
  }
  // This makes the interval list one longer than the clip list; the extra entry is the pause after
  // the last clip.
  if (pending > 0) intervals.push_back(pending);
  AudioHandler handler(std::move(clips));
  handler.Intervals(std::move(intervals));
  return handler;
}

AudioHandler AudioControllerBase::Play(std::span<const engine::AudioClipRef> clips) {
  if (clips.empty()) {
    KWODebugExtensions::Error(KWODebug::Audio, "ArgumentNull - AudioClips can not be empty!");
    return AudioHandler();
  }
  // Only the first clip is checked; later null entries are passed on to the handler.
  if (!clips.front()) {
    KWODebugExtensions::Error(KWODebug::Audio, "You're trying to play a NULL AudioClip! Check it.");
    return AudioHandler();
  }
  return AudioHandler(std::vector<engine::AudioClipRef>(clips.begin(), clips.end()));
}

namespace {

template <class T>
std::span<const T> RandomOne(std::span<const T> items) {
  // An empty list is returned before any draw, and Play then logs the error for it.
  if (items.empty()) return items;
  const int index = engine::Engine::current().random().range(0, static_cast<int>(items.size()));
  // The result is a view into the caller's items, so they must outlive its use.
  return items.subspan(static_cast<std::size_t>(index), 1);
}

}  // namespace

AudioHandler AudioControllerBase::PlayRandom(std::span<const std::string> names) { return Play(RandomOne(names)); }

AudioHandler AudioControllerBase::PlayRandom(std::span<const engine::AudioClipRef> clips) {
  return Play(RandomOne(clips));
}

PlayingSound AudioControllerBase::PlayInGroup(AudioHandler request, int group, float volume, bool loop) {
  return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
  return PlayInGroup(AudioHandler(SingleClip(name)), kMusicGroup, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(const engine::AudioClipRef& clip, float volume, bool loop) {
  // A null clip makes Play log an error and return an empty handler, which is still passed on and
  // started.
  return PlayInGroup(Play(std::span(&clip, 1)), kMusicGroup, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view snd_name, float volume_override, bool loop) {
  return PlayInGroup(AudioHandler(SingleClip(snd_name)), kVoiceGroup, volume_override, loop);
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
  int count = 0;
  for (const auto& group : State().groups) count += group->StopSound(snd_name, fade_duration);
  return count;
}

void AudioControllerBase::Release(bool leave_music) {
  if (leave_music) {
    ReleaseLeaveMusic();
    return;
  }
  // Unlike ReleaseLeaveMusic, this also stops the music-like groups.
  for (const auto& group : State().groups) group->StopSounds();
}

void AudioControllerBase::ReleaseLeaveMusic() {
  for (auto* group : GetGroups(false)) group->StopSounds();
}

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
  return std::ranges::any_of(State().groups,
                             [&](const auto& group) { return group->IsSoundPlaying(snd_name, searchInWholeSequence); });
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  auto& engine = engine::Engine::current();
  // Creates the state before the volume is set; created later, it would put the stored volume back
  // over the new one.
  State();
  engine.audio().set_listener_volume(volume);
  // An unsaved change affects the listener only; the stored volume and the ad sound setting stay
  // as they were.
  if (!save_prefs) return;
  engine.prefs().set_float(kMainVolumePref, volume);
  NextFrameCall::SavePrefs();
  // Ads are muted strictly below 0.01, so 0.005 mutes them and 0.01 does not.
  AdsInterop::muteSounds(volume < kAdsMuteBelow);
}

float AudioControllerBase::GetVolume() {
  State();
  return engine::Engine::current().audio().listener_volume();
}

void AudioControllerBase::Pause(bool pause) {
  State();
  engine::Engine::current().audio().set_listener_paused(pause);
}

bool AudioControllerBase::IsPaused() {
  State();
  return engine::Engine::current().audio().listener_paused();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (auto* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (auto* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (const auto& group : State().groups) group->Mute(mute, save_prefs);
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
  State();
  const Action handler = Function(&AudioControllerBase::OnSceneTransitionStart);
  // Unsubscribing first means that enabling twice still leaves a single subscription. While it is
  // off, a transition neither stops sounds nor clears the valid_play flag through this handler.
  SceneLoaderBase::UnsubscribeScreenObscured(handler);
  if (enabled) SceneLoaderBase::SubscribeScreenObscured(handler);
}

bool AudioControllerBase::IsEnabledSounds() {
  // One unmuted group is enough, but a master volume of zero rules it out regardless of the
  // groups.
  return GetVolume() != 0 &&
         std::ranges::any_of(State().groups, [](const auto& group) { return !group->IsMuted(); });
}

bool AudioControllerBase::IsValidPlay() {
  auto& state = State();
  // Recovers the flag on demand: if no progress callback set it again after a transition, the
  // first query with no level loading does.
  if (!state.valid_play && !SceneLoaderBase::IsLoadingLevel()) state.valid_play = true;
  return state.valid_play;
}

// Music-like groups play on across the transition; the flag then stays down until loading passes
// half or IsValidPlay finds no load running.
void AudioControllerBase::OnSceneTransitionStart() {
  ReleaseLeaveMusic();
  State().valid_play = false;
}

// Exactly 0.5 still refuses sounds, and a low progress value clears the flag even if it was set
// before.
void AudioControllerBase::OnSceneLoadProgressChange(float percent) { State().valid_play = percent > 0.5F; }

}  // namespace KWO::Audio
