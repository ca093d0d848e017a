/*
 * Drives the static Vibration calls against a recording registry of native classes, so a test can
 * read which plugin methods were reached and with what arguments. The on/off choice lives in the
 * preference store and outlasts an engine, while the validity state that a failed call sets lasts
 * for the run. The last test enters through a button click and checks that sound and vibration
 * both follow from it.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/audio/audio_system.hpp"
#include "engine/prefs/preference_store.hpp"
#include "platform_fixture.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/platform_services/button_click_sound.hpp"
#include "service/content/platform_services/vibration.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::testing {
namespace {

using engine::android::NativeValue;
using engine::sdk::android::VibrationPlugin;

// Expected both when the class is absent and when its method throws.
constexpr const char* kClassNotFound = "Vibration: vuv.ivuriroruv.uzorevidurireve.Dezazevuv class not found!\n";

class VibrationTest : public PlatformServiceTest {
 protected:
  // Keeps the argument list of each recorded call in call order, so an empty result means the
  // method was not reached.
  std::vector<std::vector<NativeValue>> Calls(const char* method) const {
    std::vector<std::vector<NativeValue>> out;
    for (const auto& call : registry_.calls_of(VibrationPlugin::kClassName, method)) out.push_back(call.args);
    return out;
  }
};

TEST_F(VibrationTest, AFreshInstallVibratesAndEachMethodReachesThePlugin) {
  EXPECT_TRUE(Vibration::IsEnabled());
  Vibration::Vibrate(20);
  Vibration::VibratePattern({0, 100, 50, 100});
  Vibration::Cancel();
  EXPECT_THAT(Calls("Vibrate"), ::testing::ElementsAre(std::vector<NativeValue>{std::int64_t{20}}));
  // The pattern travels as one array argument, hence a single NativeValue holding four numbers and
  // not four values.
  EXPECT_THAT(Calls("VibratePattern"),
              ::testing::ElementsAre(std::vector<NativeValue>{std::vector<std::int64_t>{0, 100, 50, 100}}));
  // Cancel arrives at the plugin under the name Stop.
  EXPECT_EQ(Calls("Stop").size(), 1U);
}

TEST_F(VibrationTest, ASavedRefusalHoldsInTheNextRunAndHandlersHearTheChoiceGuarded) {
  std::vector<bool> heard;
  // The throwing handler is added first, so the second one hearing false shows that a failure does
  // not end the round.
  Vibration::OnVibroEnabled() += [](bool) { throw std::runtime_error("handler broke"); };
  Vibration::OnVibroEnabled() += [&](bool enabled) { heard.push_back(enabled); };
  Vibration::SetEnabled(false, true);
  EXPECT_THAT(heard, ::testing::ElementsAre(false));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Vibration"));
  Vibration::Vibrate(20);
  Step();  // the store is saved on the next frame
  EXPECT_TRUE(Calls("Vibrate").empty());

  // A second engine on the same data directory plays the next run. It can only learn of the
  // refusal from the saved store, so the Step above has to come first.
  engine::Engine next_run(ContentConfig("plain", data_.path()));
  next_run.facts().paths().set_data_dir(data_.path());
  auto& registry = next_run.module_state<engine::android::NativeRegistry>();
  // The result is held until the test ends, while next_run is in use.
  const auto stand_ins = engine::sdk::android::install_android_stand_ins(registry, next_run);
  EXPECT_FALSE(Vibration::IsEnabled());
  Vibration::Vibrate(20);
  EXPECT_TRUE(registry.calls_of(VibrationPlugin::kClassName, "Vibrate").empty());
}

TEST_F(VibrationTest, AMissingPluginLogsOnceAndSwitchesVibrationOffForTheRun) {
  registry_.remove_class(VibrationPlugin::kClassName);
  Vibration::Vibrate(20);
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 1U);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, kClassNotFound));
  EXPECT_EQ(Vibration::ValidState(), Vibration::code_invalid);

  // Bringing the plugin back and enabling vibration again does not clear code_invalid: the choice
  // is stored, yet no call goes out and no second exception is logged.
  VibrationPlugin::install(registry_, engine_);
  Vibration::SetEnabled(true, true);
  Vibration::Vibrate(20);
  Vibration::Cancel();
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 1U);
  EXPECT_TRUE(Calls("Vibrate").empty());
  EXPECT_EQ(Vibration::ValidState(), Vibration::code_invalid);
  // The fallback is 0, so reading 1 proves that a value was stored.
  EXPECT_EQ(engine_.prefs().get_int(Vibration::settings_enabled, 0), 1);
}

TEST_F(VibrationTest, AFailingCallIsTheSameClassNotFoundAndLaterCallsDoNothing) {
  registry_.fail_method(VibrationPlugin::kClassName, "Vibrate", "device broke");
  Vibration::Vibrate(20);
  Vibration::Vibrate(20);
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 1U);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, kClassNotFound));
  // The registry records a call even when it is set to fail, so one entry means the second Vibrate
  // stopped earlier.
  EXPECT_EQ(Calls("Vibrate").size(), 1U);  // the failed attempt only
}

TEST_F(VibrationTest, OtherPlatformsNeverVibrate) {
  engine_.facts().set_platform(engine::Platform::LinuxPlayer);
  Vibration::Vibrate(20);
  Vibration::Cancel();
  // Looks at the whole registry, so a call to another native class would fail the test too.
  EXPECT_TRUE(registry_.calls().empty());
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0U);
}

TEST_F(VibrationTest, AClickWhilePausedPlaysTheClickSoundAndVibrates) {
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
  LocalizationManager::AddSound(Clip(KWOSettings::settings().click_btn_sound, 0.5), false);
  // Paused before the click, so the sound found after the Step was started during the pause.
  Audio::AudioControllerBase::Pause(true);
  auto& button = engine_.create_object("Button").add_component<ButtonClickSound>();
  engine::ui::PointerEventData data;
  button.on_pointer_click(data);
  Step();
  EXPECT_TRUE(Audio::AudioControllerBase::IsSoundPlaying(KWOSettings::settings().click_btn_sound));
  EXPECT_THAT(Calls("Vibrate"), ::testing::ElementsAre(std::vector<NativeValue>{std::int64_t{20}}));
}

}  // namespace
}  // namespace KWO::testing
