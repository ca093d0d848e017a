/*
 * Answers a click with the sound named in the settings and a 20 ms vibration, which is dropped
 * when vibration is off or the platform is not Android.
 */
#include "service/content/platform_services/button_click_sound.hpp"

#include <array>
#include <string>

#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/platform_services/vibration.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO {

void ButtonClickSound::Play() {
  const std::array<std::string, 1> names{KWOSettings::settings().click_btn_sound};
  Audio::AudioControllerBase::Play(names).IgnorePause(true).Start();
  Vibration::Vibrate(kVibrationMilliseconds);
}

void ButtonClickSound::Click(engine::ui::PointerEventData&) { Play(); }

}  // namespace KWO
