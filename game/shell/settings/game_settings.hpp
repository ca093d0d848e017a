#pragma once

#include "service/content/audio/group_event.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/events/safe_event.hpp"
#include "service/core/settings/language.hpp"

// The older settings front of the game over the audio groups and the
// vibration switch. "Sounds" and "music" both switch every group and both
// read the effects group, as older scenes expect; AudioController's
// EnableMusic is the one that mutes music alone.
class GameSettings {
 public:
  using VolumeHandler = KWO::Audio::GroupEvent<void(float)>::Handler;
  using SwitchHandler = KWO::Callback<void(bool)>;

  // The volume change of one sound group.
  class VolumeEvent {
   public:
    explicit VolumeEvent(int group) : group_(group) {}
    VolumeEvent& operator+=(VolumeHandler handler);
    VolumeEvent& operator-=(const VolumeHandler& handler);

   private:
    int group_;
  };

  // An event that takes handlers and never raises them.
  class IgnoredEvent {
   public:
    IgnoredEvent& operator+=(const SwitchHandler& /*handler*/) { return *this; }
    IgnoredEvent& operator-=(const SwitchHandler& /*handler*/) { return *this; }
  };

  static VolumeEvent OnMusicVolumeChanged();
  static VolumeEvent OnSoundsVolumeChanged();
  static KWO::SafeEvent<void(bool)>& OnVibroEnabled();
  static IgnoredEvent OnSoundsEnabled() { return {}; }
  static IgnoredEvent OnMusicEnabled() { return {}; }

  static bool IsVibroEnabled();
  static void EnableVibro(bool enabled);
  static bool IsSoundsEnabled();
  static bool IsMusicEnabled();
  // Both mute (false) or unmute every group, saved.
  static void EnableSounds(bool enabled);
  static void EnableMusic(bool enabled);
  static float GetMusicVol();
  static void SetMusicVol(float volume);
  static float GetSoundsVol();
  static void SetSoundsVol(float volume);
  static KWO::Languages::Language GetCurrentLang();
  static void SetCurrentLang(KWO::Languages::Language /*lang*/) {}
};
