#include "service/content/service_content_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "service/content/analytics/analytics_engine_log.hpp"
#include "service/content/analytics/analytics_service_log.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/platform_services/audio_toggle.hpp"
#include "service/content/platform_services/button_click_sound.hpp"
#include "service/content/platform_services/in_app_update.hpp"
#include "service/core/pause/toggle_button.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/core/ui/pointer_click_base.hpp"

namespace KWO {

namespace {

constexpr const char* kModule = "service_content";

template <class T, class... Bases>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  return engine::register_component<T, Bases...>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

void RegisterPlatformServices() {
  Component<ButtonClickSound, PointerClickBase>("ButtonClickSound", "KWO.ButtonClickSound");
  Component<AudioToggle, ToggleButton>("AudioToggle", "KWO.AudioToggle");
  engine::describe<AudioToggle>().field("ToggleType", &AudioToggle::ToggleType);
}

}  // namespace

void RegisterServiceContentTypes() {
  engine::register_value_type<Audio::AudioHandler>(
      {.short_name = "AudioHandler", .full_name = "KWO.Audio.AudioHandler", .module = kModule});
  Audio::AudioHandler::DescribeFields();
  RegisterPlatformServices();
  StartupHookTable& hooks = StartupHookTable::Instance();
  hooks.Add(StartupWave::BeforeFirstScene, "InAppUpdate.Init", &Services::InAppUpdate::Init);
  hooks.Add(StartupWave::BeforeFirstScene, "AnalyticsEngineLog.Subscrbe", &AnalyticsLog::AnalyticsEngineLog::Subscrbe);
  hooks.Add(StartupWave::AfterFirstScene, "AnalyticsServiceLog.Subscribe",
            &AnalyticsLog::AnalyticsServiceLog::Subscribe);
}

}  // namespace KWO
