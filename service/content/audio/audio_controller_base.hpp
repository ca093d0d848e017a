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

  static std::string GetDefaultNameGroup(int index);
  // Throws IndexOutOfRangeError outside the configured groups.
  static AudioStreamContainer& GetGroup(int index);
  static int GroupCount();

  // One name: its clip (or none). Several: the found clips in order, with
  // "||" + seconds entries as pauses before the next found clip; a pause
  // left at the end follows the last clip. Nothing found logs an error.
  static AudioHandler Play(std::span<const std::string> names);

  static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
  static PlayingSound PlayVoice(std::string_view name, float volume = 1, bool loop = false);
  static int StopSound(std::string_view name);
  static void Release();
  static void ReleaseLeaveMusic();
  static bool IsSoundPlaying(std::string_view name);

  static void SetVolume(float volume, bool save);
  static float GetVolume();
  static void Mute(bool mute) { SetVolume(mute ? 0.0F : 1.0F, true); }
  static bool IsMuted() { return GetVolume() == 0; }
  static bool IsEnabledSounds();

  // Sounds refused while obscured; allowed again past half the load or when no level loads.
  static bool IsValidPlay();
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float progress);

 private:
  static AudioControllerState& State();
  static PlayingSound PlayInGroup(std::string_view name, int group, float volume, bool loop);
};

}  // namespace KWO::Audio
