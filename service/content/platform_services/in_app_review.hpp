#pragma once

#include <memory>

#include "engine/android/native_proxy.hpp"
#include "engine/core/ref.hpp"
#include "service/core/events/callback.hpp"

namespace KWO {
class WarningPanel;
}

namespace KWO::Services {

// The platform's in-app review flow, with the store page in the browser as
// the fallback; the callback always follows, on a later frame.
class InAppReview {
 public:
  static void Launch(Action callback = nullptr);
  // The application's store page; in the editor only logged.
  static void OpenBrowser();
};

// The review plug-in's listener for one launch. Its callbacks come on the
// plug-in's thread and only post work to the next frame; the last posted
// step releases the proxy.
class InAppReviewAndroid : public std::enable_shared_from_this<InAppReviewAndroid> {
 public:
  static constexpr const char* kBridgeClass = "com.rodurovade.review.AppReviewBridge";
  static constexpr const char* kListener = "com.rodurovade.review.AppReviewListener";

  static std::shared_ptr<InAppReviewAndroid> Create(Action callback, engine::Ref<WarningPanel> progressPanel);

  const engine::android::NativeProxy& proxy() const { return *proxy_; }
  void onComplete();
  void onFailed();

 private:
  InAppReviewAndroid(Action callback, engine::Ref<WarningPanel> progressPanel);
  void HidePanel();

  Action callback;
  engine::Ref<WarningPanel> progressPanel;
  std::unique_ptr<engine::android::NativeProxy> proxy_;
};

}  // namespace KWO::Services
