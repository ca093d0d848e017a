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

AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string name)
    : stream_type_name(std::move(name)), group_settings(settings), solo_playing(settings.isSoloGroup) {
  auto& engine = engine::Engine::current();
  volume = engine.prefs().get_float(PrefKey(settings_volume_pref), 1.0F);
  mute = engine.prefs().get_int(PrefKey(settings_muted_pref), 0) == 1;
  auto& holder = engine.create_object("[" + stream_type_name + "] AudioSources");
  engine.dont_destroy_on_load(holder);
  src_parent = holder.ref();
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
  if (save_prefs) {
    engine::Engine::current().prefs().set_float(PrefKey(settings_volume_pref), value);
    NextFrameCall::SavePrefs();
  }
  const float effective = group_settings.volume_multiplier * value;
  for (const auto& stream : Snapshot()) {
    if (auto* s = stream->source().get()) s->set_volume(effective * stream->volume_self);
  }
  OnGroupVolumeChanged.Invoke(effective);
  volume = value;
}

namespace {

constexpr float kFadeStep = 0.2F;
constexpr float kSnapShare = 1e-3F;

engine::Coroutine FadeGroup(AudioStreamContainer* group, engine::Ref<engine::SceneObject> holder, float target,
                            float step) {
  while (holder.get() != nullptr && group->Volume() != target) {
    const float volume = group->Volume();
    float next = volume < target ? std::min(target, volume + step) : std::max(target, volume - step);
    if (std::fabs(next - target) < step * kSnapShare) next = target;  // no rounding crumbs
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
  const float target = std::clamp(value, 0.0F, 1.0F);
  if (save_prefs) {
    engine::Engine::current().prefs().set_float(PrefKey(settings_volume_pref), target);
    NextFrameCall::SavePrefs();
  }
  CoroutineHandler::Stop(fadeVolumeAction);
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
    if (!stream->mute_self) stream->ApplyMute();
  }
  OnGroupMuted.Invoke(value);
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  auto* holder = src_parent.get();
  for (const auto& stream : elements) {
    const auto* s = stream->source().get();
    if (s != nullptr && &s->object() == holder && !stream->IsPlaying()) return stream;
  }
  KWODebugExtensions::Log(KWODebug::Audio, "Creating new stream on group " + stream_type_name);
  auto& source = src_parent->add_component<engine::AudioSource>();
  auto stream = std::make_shared<AudioStream>(source.ref_as<engine::AudioSource>(), *this);
  elements.push_back(stream);
  return stream;
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (!solo_playing) return;
  for (const auto& stream : Snapshot()) {
    if (!stream->IsPlaying()) continue;
    if (stream->OnComplete.empty()) {
      stream->Stop();
      continue;
    }
    const auto* s = stream->source().get();
    KWODebugExtensions::Error(KWODebug::Audio,
                              fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners "
                                          "for OnComplete.",
                                          stream_type_name, s != nullptr && s->clip() ? s->clip()->name() : ""));
  }
}

std::shared_ptr<AudioStream> AudioStreamContainer::FindPlaying(std::string_view snd_name) const {
  const auto found =
      std::ranges::find_if(elements, [&](const auto& stream) { return stream->IsPlayingClip(snd_name); });
  return found == elements.end() ? nullptr : *found;
}

int AudioStreamContainer::StopSound(std::string_view snd_name) {
  if (snd_name.empty()) return 0;
  KWODebugExtensions::Log(KWODebug::Audio, fmt::format("StopSound {} with fade {}", snd_name, 0));
  int count = 0;
  for (const auto& stream : Snapshot()) {
    if (!stream->IsPlayingClip(snd_name)) continue;
    stream->Stop();
    ++count;
  }
  return count;
}

void AudioStreamContainer::StopSounds() {
  for (const auto& stream : Snapshot()) stream->Stop();
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name) const {
  return !snd_name.empty() && FindPlaying(snd_name) != nullptr;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
  return std::ranges::any_of(elements, [](const auto& stream) { return stream->IsPlaying(); });
}

}  // namespace KWO::Audio
