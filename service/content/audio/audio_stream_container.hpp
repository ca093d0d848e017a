#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "service/content/audio/audio_stream.hpp"
#include "service/content/audio/group_event.hpp"
#include "service/content/audio/playing_sound.hpp"
#include "service/core/events/safe_event.hpp"
#include "service/core/settings/settings_types.hpp"

namespace KWO::Audio {

// One sound group: a pool of streams that only grows, whose sources sit on a
// holder object surviving scene loads; the group volume and mute are kept in
// the preference store under the group's name. Main thread only.
class AudioStreamContainer {
 public:
  static constexpr const char* settings_volume_pref = "kwogroupvolume";
  static constexpr const char* settings_muted_pref = "kwogroupmuted";
  // A pool above this size is reported: streams are leaking somewhere.
  static constexpr std::size_t kTooManyStreams = 15;

  AudioStreamContainer(const AudioGroupSettings& settings, std::string name);

  const std::string& Name() const { return stream_type_name; }
  bool IsMusicLike() const { return group_settings.isMusicLike; }
  bool IsMuted() const { return mute; }
  float Volume() const { return volume; }
  bool Solo() const { return solo_playing; }
  void Solo(bool value) { solo_playing = value; }
  bool HandleTimeScale() const { return handle_time_scale; }
  // Every live source goes back to its stream's own pitch.
  void HandleTimeScale(bool value);
  float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }

  void SetVolume(float value, bool save_prefs);
  // Over `duration` seconds of unscaled time, five steps a second, the
  // first at once; a duration not above 0 sets it now.
  void SetVolume(float value, float duration, bool save_prefs);
  void Mute(bool value, bool save_prefs);

  // The first pooled stream that is free, else a new one on the holder.
  std::shared_ptr<AudioStream> GetEmpty();
  // A stream around the caller's own source; it leaves the pool when it stops.
  std::shared_ptr<AudioStream> GetStream(engine::AudioSource& custom_src);
  // The solo rule: playing streams stop, except those waiting with completion callbacks.
  void OnPrepareNewSound();
  // The first stream playing the clip (anywhere in a sequence with the flag), else null.
  std::shared_ptr<AudioStream> FindPlaying(std::string_view snd_name, bool searchInWholeSequence) const;
  // Stops the streams playing the clip, sequences containing it included.
  int StopSound(std::string_view snd_name, float fade_duration = 0);
  void StopSounds(float fade_duration = 0);
  void Release() { StopSounds(0); }
  bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
  bool IsSoundPlayingAny() const;
  // A handle on the first stream playing the clip (whole sequences searched), else Empty.
  PlayingSound GetPlaying(std::string_view snd_name) const;
  std::vector<PlayingSound> GetAllPlaying() const;

  void BindStream(std::shared_ptr<AudioStream> stream) { elements.push_back(std::move(stream)); }
  void UnbindStream(const AudioStream& stream);
  // The stream's source sits on this group's holder.
  bool IsPooled(const AudioStream& stream) const;

  const std::vector<std::shared_ptr<AudioStream>>& Elements() const { return elements; }
  engine::SceneObject& Holder() const { return *src_parent; }

  CounterCallback OnSoundPlayingRequest;
  CounterCallback OnStopSound;
  GroupEvent<void(float)> OnGroupVolumeChanged;
  SafeEvent<void(bool)> OnGroupMuted;

 private:
  std::string PrefKey(const char* prefix) const { return prefix + stream_type_name; }
  // A copy of the pool: stop callbacks may grow it while it is walked.
  std::vector<std::shared_ptr<AudioStream>> Snapshot() const { return elements; }
  std::string FailurePrefix() const { return "Audio group " + stream_type_name; }
  int Count(const CounterCallback& event, std::optional<std::string_view> snd_name, int counter) const;

  std::string stream_type_name;
  AudioGroupSettings group_settings;
  engine::Ref<engine::SceneObject> src_parent;
  std::vector<std::shared_ptr<AudioStream>> elements;
  float volume = 1;
  bool handle_time_scale = false;
  bool mute = false;
  bool solo_playing = false;
  engine::RoutineHandle fadeVolumeAction;
};

}  // namespace KWO::Audio
