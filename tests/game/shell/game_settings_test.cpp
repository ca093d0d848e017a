/*
 * Exercises the static settings switches against the audio groups, the preference store and the
 * vibration state behind them. A call changes the live state and the stored value at once, while
 * the save itself waits for the next frame. Tests therefore call Step before they count saves or
 * reload. Listeners are registered under a token made from the test object, and the same token
 * removes them.
 */
#include "game/shell/settings/game_settings.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/preference_store.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/content/platform_services/vibration.hpp"
#include "shell_fixture.hpp"

namespace KWO::testing {
namespace {

using Audio::AudioControllerBase;

class GameSettingsTest : public ShellTest {
 protected:
  engine::PreferenceStore& Prefs() { return engine_.prefs(); }
  static bool Muted(int group) { return AudioControllerBase::GetGroup(group).IsMuted(); }
};

TEST_F(GameSettingsTest, MusicAndSoundsBothSwitchEveryGroupAndBothReadTheEffects) {
  GameSettings::EnableMusic(false);
  for (int group = 0; group < 3; ++group) {
    EXPECT_TRUE(Muted(group)) << group;
    // The default of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(Prefs().get_int("kwogroupmuted" + AudioControllerBase::GetGroup(group).Name(), -1), 1) << group;
  }
  EXPECT_FALSE(GameSettings::IsMusicEnabled());
  EXPECT_FALSE(GameSettings::IsSoundsEnabled());
  // Only the effects group is unmuted here. Music then reads as enabled although group 2 is still
  // muted, because both getters look at group 0.
  AudioControllerBase::GetGroup(0).Mute(false, false);
  EXPECT_TRUE(GameSettings::IsMusicEnabled()) << "music follows the effects group";
  EXPECT_TRUE(Muted(2));
  GameSettings::EnableSounds(true);
  for (int group = 0; group < 3; ++group) EXPECT_FALSE(Muted(group)) << group;
  const int saves = Prefs().save_count();
  Step();
  // The writes for all three groups end in a single save, made in the following frame.
  EXPECT_EQ(Prefs().save_count(), saves + 1);
}

TEST_F(GameSettingsTest, VolumesAreTheMusicAndEffectsGroupsAndAreStored) {
  std::vector<float> music;
  GameSettings::OnMusicVolumeChanged() +=
      WithToken<void(float)>(this, [&music](float v) { music.push_back(v); });
  GameSettings::SetMusicVol(0.4F);
  GameSettings::SetSoundsVol(0.5F);
  EXPECT_FLOAT_EQ(GameSettings::GetMusicVol(), 0.4F);
  EXPECT_FLOAT_EQ(GameSettings::GetSoundsVol(), 0.5F);
  EXPECT_FLOAT_EQ(Prefs().get_float("kwogroupvolumeMUSIC"), 0.4F);
  EXPECT_FLOAT_EQ(Prefs().get_float("kwogroupvolumeFX"), 0.5F);
  ASSERT_EQ(music.size(), 1u) << "the effects group's change is not heard";
  // Listeners receive the scaled volume, 0.4 * 0.3 = 0.12, while GetMusicVol returns the 0.4 that
  // was set.
  EXPECT_FLOAT_EQ(music.front(), 0.4F * 0.3F);
  // The lambda differs from the one that was added, so removal goes by the token and not by the
  // function.
  GameSettings::OnMusicVolumeChanged() -= WithToken<void(float)>(this, [](float) {});
  GameSettings::SetMusicVol(0.6F);
  EXPECT_EQ(music.size(), 1u);
}

TEST_F(GameSettingsTest, TheVibrationSwitchIsSavedAndComesBackAfterARestart) {
  std::vector<bool> heard;
  GameSettings::OnVibroEnabled() += WithToken<void(bool)>(this, [&heard](bool on) { heard.push_back(on); });
  GameSettings::OnSoundsEnabled() += WithToken<void(bool)>(this, [&heard](bool on) { heard.push_back(on); });
  GameSettings::EnableVibro(false);
  EXPECT_FALSE(GameSettings::IsVibroEnabled());
  GameSettings::EnableSounds(false);
  EXPECT_EQ(heard, std::vector<bool>{false}) << "only the vibration switch raises its event";
  // The pending save has to happen before the reload, or the stored switch would be lost.
  Step();
  Prefs().reload();
  // Setting the cached state back to unknown, as after a restart, makes the next query read the
  // stored value.
  engine_.module_state<Vibration::State>().valid_state = Vibration::code_unknown;
  EXPECT_FALSE(GameSettings::IsVibroEnabled());
  EXPECT_EQ(GameSettings::GetCurrentLang(), LocalizationManager::GetLanguage());
}

}  // namespace
}  // namespace KWO::testing
