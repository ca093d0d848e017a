#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/content/audio/playing_sound.hpp"

namespace engine::ui {
class RectTransform;
}

namespace KWO::Audio {

// The groups of the settings, made on first use; the master volume from the store.
struct AudioControllerState {
  explicit AudioControllerState(engine::Engine& engine);
  std::vector<std::unique_ptr<AudioStreamContainer>> groups;
  bool valid_play = true;
};

// The static audio front: sounds by clip name in their groups, the master
// volume kept across runs, and no new sounds while a scene change hides the
// screen. Main thread only.
class AudioControllerBase {
 public:
  static constexpr const char* kMainVolumePref = "KWOMainVolume";
  static constexpr const char* PAUSE = "||";

  static std::string GetDefaultNameGroup(int index);
  // Throws IndexOutOfRangeError outside the configured groups.
  static AudioStreamContainer& GetGroup(int index);
  static int GroupCount();
  static std::vector<AudioStreamContainer*> GetGroups();
  // Those with that music-like flag; empty when there are none.
  static std::vector<AudioStreamContainer*> GetGroups(bool music_like);
  static engine::AudioClipRef GetSound(std::string_view snd_name);

  // One name: its clip (or none). Several: the found clips in order, with
  // "||" + seconds entries as pauses before the next found clip; a pause
  // left at the end follows the last clip. Nothing found logs an error.
  static AudioHandler Play(std::span<const std::string> names);
  // Several clips are a sequence; none, or a missing first clip, logs an error.
  static AudioHandler Play(std::span<const engine::AudioClipRef> clips);
  // One element, chosen uniformly.
  static AudioHandler PlayRandom(std::span<const std::string> names);
  static AudioHandler PlayRandom(std::span<const engine::AudioClipRef> clips);

  // Without duplicates; a negative volume is 1.
  static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
  static PlayingSound PlayMusic(const engine::AudioClipRef& clip, float volume = 1, bool loop = true);
  static PlayingSound PlayVoice(std::string_view snd_name, float volume_override = 1, bool loop = false);
  // Summed over the groups.
  static int StopSound(std::string_view snd_name, float fade_duration = 0);
  static void Release(bool leave_music = false);
  static void ReleaseLeaveMusic();
  static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);

  static void SetVolume(float volume, bool save_prefs);
  static float GetVolume();
  static void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0.0F : 1.0F, save_prefs); }
  static bool IsMuted() { return GetVolume() == 0; }
  static void Pause(bool pause);
  static bool IsPaused();
  static void SetSoundsVolume(float volume, bool save_prefs);
  static void SetMusicVolume(float volume, bool save_prefs);
  static void MuteAllStreams(bool mute, bool save_prefs);
  static void EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }
  static bool IsEnabledSounds();

  // Switches the stop-on-transition rule off, and on again when enabled.
  static void ReleaseOnChangeScene(bool enabled);
  // Sounds refused while obscured; allowed again past half the load or when no level loads.
  static bool IsValidPlay();
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float percent);

  // The hidden menu's toggle "Enable Music" over the music group, for the run only.
  static void AddMuteMusicToHiddenMenu(engine::ui::RectTransform& row);

 private:
  static AudioControllerState& State();
  static PlayingSound PlayInGroup(AudioHandler request, int group, float volume, bool loop);
};

}  // namespace KWO::Audio
