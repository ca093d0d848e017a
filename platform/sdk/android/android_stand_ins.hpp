#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/android/callback_delivery.hpp"
#include "engine/android/native_registry.hpp"
#include "sdk/android/display_metrics_class.hpp"
#include "sdk/android/locale_class.hpp"
#include "sdk/android/notification_plugin.hpp"
#include "sdk/android/review_plugin.hpp"
#include "sdk/android/update_plugin.hpp"
#include "sdk/android/vibration_plugin.hpp"

namespace engine {
class Engine;
}

namespace engine::sdk::android {

// Settings of the plug-in stand-ins (assets/sdk/android.json in the app).
struct AndroidStandInConfig {
  engine::android::DeliveryMode delivery = engine::android::DeliveryMode::Worker;
  std::chrono::milliseconds delivery_delay = engine::android::CallbackDelivery::kDefaultDelay;
  std::string default_locale = "en";

  // Missing keys keep their defaults; a bad value warns and keeps it too.
  static AndroidStandInConfig from_json(const nlohmann::json& json);
};

// Every plug-in and system-class stand-in, installed into one bridge.
struct AndroidStandIns {
  std::shared_ptr<VibrationPlugin> vibration;
  std::shared_ptr<NotificationPlugin> notifications;
  std::shared_ptr<ReviewPlugin> review;
  std::shared_ptr<UpdatePlugin> update;
  std::shared_ptr<LocaleClass> locale;
};

AndroidStandIns install_android_stand_ins(engine::android::NativeRegistry& registry, Engine& engine,
                                          const AndroidStandInConfig& config = {});

}  // namespace engine::sdk::android
