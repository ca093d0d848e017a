/*
 * Hands out streams for one sound group, pushes the group's volume and mute into them, and finds
 * or stops them by clip name. Code that changes streams walks Snapshot, because a callback may
 * bind or unbind streams meanwhile; plain lookups walk elements directly. Stops and the yes-or-no
 * playing queries end in Count, where subscribers can add sounds the pool does not hold. A volume
 * fade is a coroutine that calls the immediate SetVolume step by step.
 */
#include "service/content/audio/audio_stream_container.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/coroutine.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::Audio {

// A missing volume reads as 1, and the stored mute counts only when it is exactly 1. The body must
// use stream_type_name, since name has been moved from by then.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string name)
    : stream_type_name(std::move(name)), group_settings(settings), solo_playing(settings.isSoloGroup) {
  auto& engine = engine::Engine::current();
  volume = engine.prefs().get_float(PrefKey(settings_volume_pref), 1.0F);
  mute = engine.prefs().get_int(PrefKey(settings_muted_pref), 0) == 1;
  auto& holder = engine.create_object("[" + stream_type_name + "] AudioSources");
  engine.dont_destroy_on_load(holder);
  src_parent = holder.ref();
}

// Streams and handlers get the value times the group's multiplier, while the field keeps the raw
// value: with multiplier 0.5, a value of 0.8 sends 0.4 but Volume() returns 0.8.
void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
  if (save_prefs) {
    engine::Engine::current().prefs().set_float(PrefKey(settings_volume_pref), value);
    NextFrameCall::SavePrefs();
  }
  const float effective = group_settings.volume_multiplier * value;
  for (const auto& stream : Snapshot()) stream->OnGroupVolume(effective);
  OnGroupVolumeChanged.Invoke(FailurePrefix(), effective);
  // Stored last, so a handler that asks Volume() during the calls above still sees the previous
  // value.
  volume = value;
}

void AudioStreamContainer::HandleTimeScale(bool value) {
  // Stored first, so that a stream asking HandleTimeScale() during its reset gets the new flag.
  handle_time_scale = value;
  for (const auto& stream : Snapshot()) stream->ResetPitch();
}

namespace {

// Seconds between two steps of a fade.
constexpr float kFadeStep = 0.2F;
// Share of one step below which the remaining distance counts as reached.
constexpr float kSnapShare = 1e-3F;

// Each pass rereads the group's volume and moves it by one step, with min and max preventing an
// overshoot. The holder is tested before the group pointer is used, so the fade ends once the
// holder is gone.
engine::Coroutine FadeGroup(AudioStreamContainer* group, engine::Ref<engine::SceneObject> holder, float target,
                            float step) {
  while (holder.get() != nullptr && group->Volume() != target) {
    const float volume = group->Volume();
    float next = volume < target ? std::min(target, volume + step) : std::max(target, volume - step);
    if (std::fabs(next - target) < step * kSnapShare) next = target;  // no rounding crumbs
    // Steps are not saved; the caller has already stored the target if asked to.
    group->SetVolume(next, false);
    if (group->Volume() == target) co_return;
    co_yield engine::wait_seconds_unscaled(kFadeStep);
  }
}

}  // namespace

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
  if (duration <= 0) {
    SetVolume(value, save_prefs);
    return;
  }
  // Only a real fade clamps to 0..1; the immediate path above passes the value on as given.
  const float target = std::clamp(value, 0.0F, 1.0F);
  if (save_prefs) {
    engine::Engine::current().prefs().set_float(PrefKey(settings_volume_pref), target);
    NextFrameCall::SavePrefs();
  }
  // Two fades at once would pull the volume both ways, so the earlier one ends first.
  CoroutineHandler::Stop(fadeVolumeAction);
  // Change per step: from 1 to 0 in 2 seconds gives 1 / 2 * 0.2 = 0.1, so ten steps, at 0 to 1.8
  // seconds.
  const float step = std::fabs(volume - target) / duration * kFadeStep;
  fadeVolumeAction = CoroutineHandler::Start(engine::routine(FadeGroup(this, src_parent, target, step)));
}

void AudioStreamContainer::Mute(bool value, bool save_prefs) {
  mute = value;
  if (save_prefs) {
    engine::Engine::current().prefs().set_int(PrefKey(settings_muted_pref), value ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  for (const auto& stream : Snapshot()) {
    // A stream muted on its own stays as it is, whatever the group does. ApplyMute gets no
    // argument, so the group's flag is set before this loop.
    if (!stream->mute_self) stream->ApplyMute();
  }
  OnGroupMuted.Invoke(value);
}

bool AudioStreamContainer::IsPooled(const AudioStream& stream) const {
  const auto* holder = src_parent.get();
  return holder != nullptr && stream.IsAttachedTo(*holder);
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  // A stream around a caller's own source is skipped even when idle, so that source is not reused
  // for other sounds.
  for (const auto& stream : elements) {
    if (IsPooled(*stream) && !stream->IsPlaying()) return stream;
  }
  KWODebugExtensions::Log(KWODebug::Audio, "Creating new stream on group " + stream_type_name);
  // Tested before the new stream is added: with 15 streams the 16th is made silently, with 16 the
  // 17th is reported. The stream is created either way.
  if (elements.size() > kTooManyStreams) {
    KWODebugExtensions::Error(KWODebug::Audio,
                              fmt::format("Too many [{}] sound streams are created for {} group.\nIt is recommended "
                                          "to take measures to reduce their number.\n",
                                          elements.size(), stream_type_name));
  }
  auto& source = src_parent->add_component<engine::AudioSource>();
  auto stream = std::make_shared<AudioStream>(source.ref_as<engine::AudioSource>(), *this);
  BindStream(stream);
  return stream;
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetStream(engine::AudioSource& custom_src) {
  auto stream = std::make_shared<AudioStream>(custom_src.ref_as<engine::AudioSource>(), *this);
  BindStream(stream);
  return stream;
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
  // Matches by address, and an unknown stream changes nothing. A Snapshot being walked holds its
  // own shared pointers, so the stream outlives its removal there.
  std::erase_if(elements, [&](const auto& element) { return element.get() == &stream; });
}

// Handlers receive the local counter by reference, so their changes show up in the result: 2
// stopped here plus a handler adding 1 returns 3.
int AudioStreamContainer::Count(const CounterCallback& event, std::optional<std::string_view> snd_name,
                                int counter) const {
  event.Invoke(FailurePrefix(), snd_name, counter);
  return counter;
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (!solo_playing) return;
  const auto pool = Snapshot();
  int spared = 0;
  for (const auto& stream : pool) {
    // Stopping drops completion callbacks, so a stream that has some is spared and reported
    // instead.
    if (stream->OnComplete.empty()) {
      stream->Stop();
      continue;
    }
    ++spared;
    KWODebugExtensions::Error(KWODebug::Audio,
                              fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners "
                                          "for OnComplete.",
                                          stream_type_name, stream->GetClipName()));
  }
  // Idle streams count too: a pool of 4 with 1 spared reports 3.
  Count(OnStopSound, std::nullopt, static_cast<int>(pool.size()) - spared);
}

std::shared_ptr<AudioStream> AudioStreamContainer::FindPlaying(std::string_view snd_name,
                                                               bool searchInWholeSequence) const {
  const auto found = std::ranges::find_if(
      elements, [&](const auto& stream) { return stream->IsPlayingClip(snd_name, searchInWholeSequence); });
  return found == elements.end() ? nullptr : *found;
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  // An empty name matches nothing, and subscribers are not asked either.
  if (snd_name.empty()) return 0;
  KWODebugExtensions::Log(KWODebug::Audio, fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
  int count = 0;
  for (const auto& stream : Snapshot()) {
    if (!stream->IsPlayingClip(snd_name, true)) continue;
    stream->Stop(fade_duration);
    ++count;
  }
  return Count(OnStopSound, snd_name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  const auto pool = Snapshot();
  for (const auto& stream : pool) stream->Stop(fade_duration);
  Count(OnStopSound, std::nullopt, static_cast<int>(pool.size()));
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
  if (snd_name.empty()) return false;
  // Subscribers are asked only when the group's own streams give no match; any positive count
  // means yes.
  if (FindPlaying(snd_name, searchInWholeSequence) != nullptr) return true;
  return Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
  if (std::ranges::any_of(elements, [](const auto& stream) { return stream->IsPlaying(); })) return true;
  return Count(OnSoundPlayingRequest, std::nullopt, 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  if (snd_name.empty()) return PlayingSound::Empty;
  const auto stream = FindPlaying(snd_name, true);
  return stream ? PlayingSound(stream) : PlayingSound::Empty;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
  std::vector<PlayingSound> sounds;
  for (const auto& stream : elements) {
    if (stream->IsPlaying()) sounds.emplace_back(stream);
  }
  return sounds;
}

}  // namespace KWO::Audio
