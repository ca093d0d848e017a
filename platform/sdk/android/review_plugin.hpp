#pragma once

#include <memory>
#include <string_view>

#include "engine/android/callback_delivery.hpp"
#include "engine/android/native_registry.hpp"

namespace engine::sdk::android {

// The in-app review plug-in: static launch(proxy) answers the
// "com.rodurovade.review.AppReviewListener" proxy with onComplete() or, when
// scripted, onFailed(), through its delivery.
class ReviewPlugin {
 public:
  static constexpr std::string_view kClassName = "com.rodurovade.review.AppReviewBridge";
  static constexpr std::string_view kListener = "com.rodurovade.review.AppReviewListener";

  static std::shared_ptr<ReviewPlugin> install(engine::android::NativeRegistry& registry);

  void set_fails(bool fails) { fails_ = fails; }
  engine::android::CallbackDelivery& delivery() { return delivery_; }

 private:
  engine::android::CallbackDelivery delivery_;
  bool fails_ = false;
};

}  // namespace engine::sdk::android
