#include "sdk/android/android_stand_ins.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace engine::sdk::android {

AndroidStandInConfig AndroidStandInConfig::from_json(const nlohmann::json& json) {
  AndroidStandInConfig config;
  if (!json.is_object()) return config;
  if (const auto mode = json.find("delivery"); mode != json.end()) {
    // A value that is not a string is treated like an unknown name: parsed stays empty, and the
    // warning prints the value as JSON.
    const auto parsed = mode->is_string() ? enum_parse<engine::android::DeliveryMode>(mode->get<std::string>())
                                          : std::nullopt;
    if (parsed) {
      config.delivery = *parsed;
    } else {
      log_warning(fmt::format("android stand-ins: unknown delivery {}", mode->dump()));
    }
  }
  // Parsed JSON numbers count as unsigned only when they are whole and not negative, so -5 or 2.5
  // leaves the default delay.
  if (const auto delay = json.find("delivery_delay_ms"); delay != json.end() && delay->is_number_unsigned()) {
    config.delivery_delay = std::chrono::milliseconds(delay->get<std::int64_t>());
  }
  if (const auto locale = json.find("default_locale"); locale != json.end() && locale->is_string()) {
    config.default_locale = locale->get<std::string>();
  }
  return config;
}

AndroidStandIns install_android_stand_ins(engine::android::NativeRegistry& registry, Engine& engine,
                                          const AndroidStandInConfig& config) {
  AndroidStandIns stand_ins{
      .vibration = VibrationPlugin::install(registry, engine),
      .notifications = NotificationPlugin::install(registry, engine),
      .review = ReviewPlugin::install(registry),
      .update = UpdatePlugin::install(registry),
      .locale = LocaleClass::install(registry),
  };
  install_display_metrics(registry, engine.facts());
  for (engine::android::CallbackDelivery* delivery : {&stand_ins.review->delivery(), &stand_ins.update->delivery()}) {
    delivery->set_mode(config.delivery);
    delivery->set_delay(config.delivery_delay);
  }
  stand_ins.locale->set_default_tag(config.default_locale);
  return stand_ins;
}

}  // namespace engine::sdk::android
