/*
 * Runs the in-app review through a native bridge and opens the store page when that fails.
 * Launch() shows a wait panel and gives the bridge a listener, whose handlers post their work in a
 * fixed order: the browser on failure, then hiding the panel, the callback and the release of the
 * proxy. In the editor there is no listener, and the callback runs directly.
 */
#include "service/content/platform_services/in_app_review.hpp"

#include <exception>
#include <string>

#include "engine/android/native_class.hpp"
#include "engine/core/engine.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "service/core/settings/const_settings.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::Services {

void InAppReview::Launch(Action callback) {
  if (engine::Engine::current().facts().is_editor()) {
    OpenBrowser();
    if (callback) callback();
    return;
  }
  // The plug-in's thread only posts: the runner of the posts must exist by then.
  NextFrameCall::CheckAgent();
  WarningPanel& panel = WarningPanel::ShowPleaseWait(true, false);
  const auto review = InAppReviewAndroid::Create(std::move(callback), panel.ref_as<WarningPanel>());
  try {
    engine::android::NativeClass(InAppReviewAndroid::kBridgeClass).call_static("launch", review->proxy());
  } catch (const std::exception& e) {
    KWODebugExtensions::Exception(KWODebug::SceneLoader, "Launch In-App review failed", e);
    // A launch that throws takes the same path as a failure reported by the plug-in, so the panel
    // is still hidden and the callback still runs.
    review->onFailed();
  }
}

void InAppReview::OpenBrowser() {
  const std::string address = ConstSettings::GetApplicationMarketURL();
  engine::Engine& engine = engine::Engine::current();
  if (engine.facts().is_editor()) {
    KWODebugExtensions::Warning(KWODebug::SceneLoader, "Open URL: " + address);
  } else if (address.size() > 1) {
    // An address of one character or none is skipped without a message.
    engine.facts().open_url(address);
  }
}

InAppReviewAndroid::InAppReviewAndroid(Action callback, engine::Ref<WarningPanel> progressPanel)
    : callback(std::move(callback)), progressPanel(std::move(progressPanel)) {}

std::shared_ptr<InAppReviewAndroid> InAppReviewAndroid::Create(Action callback, engine::Ref<WarningPanel> progressPanel) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<InAppReviewAndroid> review(new InAppReviewAndroid(std::move(callback), std::move(progressPanel)));
  // The handlers keep the listener alive until its last posted step drops the proxy.
  review->proxy_ = std::make_unique<engine::android::NativeProxy>(kListener);
  review->proxy_->on("onComplete", [review](engine::android::NativeArgs) { review->onComplete(); });
  review->proxy_->on("onFailed", [review](engine::android::NativeArgs) { review->onFailed(); });
  return review;
}

void InAppReviewAndroid::onFailed() {
  NextFrameCall::Add([] { InAppReview::OpenBrowser(); });
  onComplete();
}

void InAppReviewAndroid::onComplete() {
  const std::shared_ptr<InAppReviewAndroid> self = shared_from_this();
  NextFrameCall::Add([self] { self->HidePanel(); });
  if (callback) NextFrameCall::Add(callback);
  // The proxy's handlers own this object and it owns the proxy; the reset breaks that cycle. It is
  // posted because this method may be running inside one of those handlers, which a direct reset
  // could destroy.
  NextFrameCall::Add([self] { self->proxy_.reset(); });
}

void InAppReviewAndroid::HidePanel() {
  if (progressPanel) progressPanel->HideMessage();
}

}  // namespace KWO::Services
