#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/content/audio/playing_sound.hpp"

namespace KWO {

// The game's audio facade: the service audio in the game's groups. Static
// only; holds no state. The forms on a caller's own source give the seconds
// of sound left (0.1 when refused) instead of the handle.
class AudioController : public Audio::AudioControllerBase {
 public:
  using PlayingSound = Audio::PlayingSound;

  AudioController() = delete;

  static Audio::AudioStreamContainer& GetGroup(StreamGroup group);
  static void SetStreamsVolume(StreamGroup group, float volume);
  static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
  // The settings-level volume of the music-like groups, or of the others.
  static void SetStreamsVolume(float volume, bool is_music);
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
  // Saved.
  static void EnableMusic(bool param);
  static float GetGroupVolume(StreamGroup group);
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }

  using AudioControllerBase::IsSoundPlaying;
  using AudioControllerBase::Release;
  using AudioControllerBase::StopSound;
  // Without fade; 0 for an empty name.
  static int StopSound(std::string_view snd_name, StreamGroup group);
  static void Release(StreamGroup group);
  // Only the clip that sounds now counts, not the rest of a sequence.
  static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group);

  // One name. A template so that a braced list never turns into a name.
  template <class Name>
    requires std::convertible_to<const Name&, std::string_view>
  static PlayingSound PlaySound(const Name& snd_name, StreamGroup group = StreamGroup::FX, float volume_override = 1,
                                bool loop = false) {
    return PlayName(snd_name, group, volume_override, loop);
  }
  static PlayingSound PlaySound(const engine::AudioClipRef& clip, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  // Interval i is waited before clip i; one more is waited before the end.
  static PlayingSound PlaySound(std::span<const engine::AudioClipRef> clips, StreamGroup group = StreamGroup::FX,
                                std::span<const float> intervals = {}, float volume_override = 1, bool loop = false);
  // A positive interval is waited before every name.
  static PlayingSound PlaySound(std::span<const std::string> snd_name, StreamGroup group = StreamGroup::FX,
                                float interval = 0, float volume_override = 1, bool loop = false);

  static float PlaySound(const engine::AudioClipRef& clip, engine::AudioSource& custom_src, StreamGroup group,
                         float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = nullptr);
  template <class Name>
    requires std::convertible_to<const Name&, std::string_view>
  static float PlaySound(const Name& snd_name, engine::AudioSource& custom_src, StreamGroup group,
                         float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = nullptr) {
    return PlayNameOn(snd_name, custom_src, group, volume_override, loop, pitch, std::move(on_complete));
  }
  static float PlaySound(std::span<const engine::AudioClipRef> clips, engine::AudioSource& custom_src,
                         StreamGroup group, std::span<const float> intervals = {}, float volume_override = 1,
                         bool loop = false, float pitch = 1, Action on_complete = nullptr);
  static float PlaySound(std::span<const std::string> snd_name, engine::AudioSource& custom_src, StreamGroup group,
                         float interval = 0, float volume_override = 1, bool loop = false, float pitch = 1,
                         Action on_complete = nullptr);

 private:
  static PlayingSound PlayName(std::string_view snd_name, StreamGroup group, float volume_override, bool loop);
  static float PlayNameOn(std::string_view snd_name, engine::AudioSource& custom_src, StreamGroup group,
                          float volume_override, bool loop, float pitch, Action on_complete);
};

}  // namespace KWO
