/*
 * Builds audio and vibration switches on a canvas, flips them and checks the group mutes, the
 * master volume, the ad sound flag and the saved preferences. A switch that is on means that its
 * sound or vibration is off. MakeToggle creates a switch, and Restart lets pending saves happen
 * before reading the preferences again, so later checks see what was kept.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"
#include "platform_fixture.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/platform_services/audio_toggle.hpp"
#include "service/content/platform_services/vibration.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/container/service_container.hpp"

namespace KWO::testing {
namespace {

using Audio::AudioControllerBase;
using Toggles = AudioToggle::Toggles;

class AudioToggleTest : public PlatformServiceTest {
 protected:
  // A switch made as authored: the toggle first, the type set before creation.
  AudioToggle& MakeToggle(Toggles type) {
    engine::SceneObject& object =
        engine_.create_object_with_transform<engine::ui::RectTransform>("Switch", &ServiceContainer::canvas().transform());
    // Keeps the object inactive while it is assembled, so the code that runs on activation finds
    // the right ToggleType instead of its default.
    object.set_active(false);
    object.add_component<engine::ui::Toggle>().set_is_on(false);
    AudioToggle& toggle = object.add_component<AudioToggle>();
    toggle.ToggleType = type;
    object.set_active(true);
    return toggle;
  }
  void Restart() {
    Step();  // saves requested for the next frame
    // Must follow the step, since values not yet saved would be missing from what is read back.
    engine_.prefs().reload();
  }
};

// Only group 2 is muted, and group 0 serves as the control. The second engine starts on the same
// data folder, so an unmuted group there shows that the mute was not stored.
TEST_F(AudioToggleTest, TheMusicSwitchMutesItsGroupForTheRunOnly) {
  AudioToggle& toggle = MakeToggle(Toggles::Music);
  toggle.toggle->set_is_on(true);
  EXPECT_TRUE(AudioControllerBase::GetGroup(2).IsMuted());
  EXPECT_FALSE(AudioControllerBase::GetGroup(0).IsMuted());
  Restart();
  engine::Engine next_run(ContentConfig("plain", data_.path()));
  EXPECT_FALSE(AudioControllerBase::GetGroup(2).IsMuted());
}

TEST_F(AudioToggleTest, TheSoundsSwitchSetsTheMasterVolumeMutesAdsAndIsKept) {
  AudioToggle& toggle = MakeToggle(Toggles::Sounds);
  toggle.toggle->set_is_on(true);
  EXPECT_EQ(AudioControllerBase::GetVolume(), 0);
  EXPECT_TRUE(AdsInterop::muteSounds());
  Restart();
  // The default of 1 differs from the expected 0, so a missing entry would fail the check.
  EXPECT_EQ(engine_.prefs().get_float(AudioControllerBase::kMainVolumePref, 1), 0);
  toggle.toggle->set_is_on(false);
  EXPECT_EQ(AudioControllerBase::GetVolume(), 1);  // back to full volume, not to the earlier level
}

TEST_F(AudioToggleTest, EnablingShowsTheCurrentStateWithoutChangingIt) {
  int mutes = 0;
  AudioControllerBase::GetGroup(1).Mute(true, false);
  // Hooked up after the initial Mute, so the counter sees only what creating the switch causes. It
  // has to stay 0, because showing the state must not mute the group again.
  AudioControllerBase::GetGroup(1).OnGroupMuted += [&](bool) { ++mutes; };
  AudioToggle& voice = MakeToggle(Toggles::Voice);
  EXPECT_TRUE(voice.toggle->is_on());
  EXPECT_EQ(mutes, 0);
  EXPECT_TRUE(AudioControllerBase::GetGroup(1).IsMuted());
  EXPECT_FALSE(MakeToggle(Toggles::FX).toggle->is_on());
}

// Vibration starts enabled, so the switch starts off, and turning it on stores 0. As with the
// volume, the default of 1 tells a stored 0 from a missing entry.
TEST_F(AudioToggleTest, TheVibrationSwitchSavesTheInverseAndHidesOffAndroid) {
  AudioToggle& vibro = MakeToggle(Toggles::Vibro);
  EXPECT_FALSE(vibro.toggle->is_on());
  vibro.toggle->set_is_on(true);
  EXPECT_FALSE(Vibration::IsEnabled());
  Restart();
  EXPECT_EQ(engine_.prefs().get_int(Vibration::settings_enabled, 1), 0);

  // MakeToggle activates the object last, so an inactive object here means that the switch hid
  // itself on activation. This one hides before the platform is changed.
  EXPECT_FALSE(MakeToggle(Toggles::MusicDeprecated).object().active_self());
  // The platform has to be set before the next switches are made, because they decide on showing
  // when activated. Vibro then hides, while Sounds stays.
  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  EXPECT_FALSE(MakeToggle(Toggles::Vibro).object().active_self());
  EXPECT_TRUE(MakeToggle(Toggles::Sounds).object().active_self());
}

}  // namespace
}  // namespace KWO::testing
