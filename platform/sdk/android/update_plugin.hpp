#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/android/callback_delivery.hpp"
#include "engine/android/native_registry.hpp"

namespace engine::sdk::android {

// The in-app update plug-in: static check(proxy) answers the
// "com.rodurovade.appupdate.AppUpdateListener" proxy with
// onSkippedAppUpdate() by default; scripted, with onBeginLoadAppUpdate(total)
// and then onLoadProgressAppUpdated(loaded) for each step, or with nothing.
class UpdatePlugin {
 public:
  static constexpr std::string_view kClassName = "com.rodurovade.appupdate.AppUpdateBridge";
  static constexpr std::string_view kListener = "com.rodurovade.appupdate.AppUpdateListener";

  static std::shared_ptr<UpdatePlugin> install(engine::android::NativeRegistry& registry);

  void script_skip();
  void script_download(std::int64_t total_bytes, std::vector<std::int64_t> loaded_steps);
  void script_silence();
  engine::android::CallbackDelivery& delivery() { return delivery_; }

 private:
  enum class Answer { Skip, Download, Silence };

  void answer(engine::android::NativeRegistry& registry, const engine::android::ProxyPtr& proxy);

  engine::android::CallbackDelivery delivery_;
  Answer answer_ = Answer::Skip;
  std::int64_t total_bytes_ = 0;
  std::vector<std::int64_t> loaded_steps_;
};

}  // namespace engine::sdk::android
