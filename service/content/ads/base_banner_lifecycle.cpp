/*
 * Turns scene rules, overrides and screen fades into calls that place, show or hide the SDK
 * banner. A show request goes through ShowInternal to OrderedViewsManager, and the banner is
 * switched on when OnVisibilityChanged(true) arrives; hiding also tells AdsManager directly. A
 * fade-out clears the overrides and sets screenIsFaded, which holds back further requests until
 * OnScreenBecameFullyVisible restores the impression. shouldVisible records what is wanted and
 * visibleNow what was last granted.
 */
#include "service/content/ads/base_banner_lifecycle.hpp"

#include <exception>

#include "engine/app/platform.hpp"
#include "engine/core/engine.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/text/enum_table.hpp"
#include "sdk/ads/banner_view.hpp"
#include "sdk/ads/sdk_banner.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/core/logging/kwo_debug.hpp"

namespace KWO::ADS::Core {

namespace {

constexpr const char* kBootScene = "InitScene";

void Log(std::string_view message) { KWODebugExtensions::Log(KWODebug::ADS, message); }
void NotVisible(std::string_view reason) { Log(std::string("Banner not visible: ") + std::string(reason)); }

std::string Name(AdPosition position) { return std::string(engine::enum_name(position)); }

std::string ActiveSceneName() { return engine::Engine::current().scenes().active().name(); }

bool ShowsAdsOn(engine::Platform platform) {
  return platform == engine::Platform::Editor || engine::is_mobile_platform(platform);
}

}  // namespace

void BaseBannerLifecycle::AttachFirst() { ServiceFade::AddReceiver(shared_from_this()); }

// visibleNow is not copied, so this lifecycle starts as not shown and the first
// OnVisibilityChanged(true) passes the duplicate check there. AdsManager must know the new
// lifecycle before the last step, because IsAllowedToShow refuses a lifecycle that is not the
// active one.
void BaseBannerLifecycle::ReplaceActive() {
  const std::shared_ptr<BaseBannerLifecycle> previous = AdsManager::GetBannerLifecycle();
  const std::shared_ptr<BaseBannerLifecycle> self = shared_from_this();
  if (previous) {
    ServiceFade::RemoveReceiver(previous);
    // The overlay rule follows the banner to its new lifecycle.
    OrderedViewsManager::RemoveView(previous);
    visibleByAPI = previous->visibleByAPI;
    positionByAPI = previous->positionByAPI;
    shouldVisible = previous->shouldVisible;
    screenIsFaded = previous->screenIsFaded;
    AdsManager::SetBannerLifecycle(self);
  }
  ServiceFade::AddReceiver(self);
  if (shouldVisible && IsAllowedToShow()) OrderedViewsManager::AddView(self, GetVisibleOrder());
}

// While the screen is faded only the override is stored. The fade's start has already cleared the
// old ones, so a call made during the fade holds for the scene that appears after it.
void BaseBannerLifecycle::Show() {
  visibleByAPI = 1;
  Log("Force show banner until end of scene");
  if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
  visibleByAPI = 2;
  Log("Force hide banner until end of scene");
  if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(AdPosition position) {
  positionByAPI = position;
  Log("Force change banner position to " + Name(position) + " until end of scene");
  // Undefined hands the choice back to the scene's rule.
  if (!screenIsFaded) SetPositionNative(GetPosition(ActiveSceneName()));
}

void BaseBannerLifecycle::ClearOverrides() {
  visibleByAPI = 0;
  positionByAPI = AdPosition::Undefined;
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  ClearOverrides();
  RestoreImpression();
}

// The position is set before the banner is shown, so it does not appear in its old place first.
void BaseBannerLifecycle::RestoreImpression() {
  if (screenIsFaded) return;
  const std::string scene = ActiveSceneName();
  if (!IsVisible(scene)) {
    HideInternal();
    return;
  }
  const AdPosition position = GetPosition(scene);
  Log("Banner can be visible with position " + Name(position));
  SetPositionNative(position);
  ShowInternal();
}

// A forced show wins over everything here, even the boot scene; the scene's own rule is asked only
// when there is no override.
bool BaseBannerLifecycle::IsVisible(const std::string& scene) {
  if (visibleByAPI == 1) return true;
  if (visibleByAPI != 0) {
    NotVisible("lifecycle is overridden until end of scene.");
    return false;
  }
  if (scene == kBootScene || !IsVisibleOnScene(scene)) {
    NotVisible("Scene " + scene + " in lifecycle black list");
    return false;
  }
  return true;
}

AdPosition BaseBannerLifecycle::GetPosition(const std::string& scene) {
  if (positionByAPI != AdPosition::Undefined) return positionByAPI;
  if (scene.empty()) return AdsManager::GetAdPos();
  return GetPositionOnScene(scene);
}

// An exception from the OnPositionChanged hook is logged and stops here, so RestoreImpression
// still goes on to show the banner.
void BaseBannerLifecycle::SetPositionNative(AdPosition position) {
  if (engine::sdk::ads::BannerView* view = AdsManager::GetBannerView()) view->set_position(position);
  try {
    OnPositionChanged(position);
  } catch (const std::exception& e) {
    KWODebugExtensions::Exception(KWODebug::ADS, "On position changed", e);
  }
}

void BaseBannerLifecycle::ShowInternal() {
  // Set before AddView, because OnVisibilityChanged ignores calls while this is false. It stays
  // set even if showing is not allowed now, and ReplaceActive hands it to a later lifecycle.
  shouldVisible = true;
  if (IsAllowedToShow()) OrderedViewsManager::AddView(shared_from_this(), GetVisibleOrder());
}

// Both flags are cleared before the view is removed, so an OnVisibilityChanged call during removal
// is ignored. The manager is then told once, directly.
void BaseBannerLifecycle::HideInternal() {
  visibleNow = false;
  shouldVisible = false;
  OrderedViewsManager::RemoveView(shared_from_this());
  AdsManager::SetBannerActiveInternal(false);
}

// Passing also guarantees that the SDK view exists, which OnScreenBeganToGetDark relies on when it
// uses the view without a null check.
bool BaseBannerLifecycle::IsAllowedToShow() {
  const std::shared_ptr<BaseBannerLifecycle> active = AdsManager::GetBannerLifecycle();
  if (!active) {
    KWODebugExtensions::Warning(KWODebug::ADS, "Banner not visible: Banner Lifecycle not found");
    return false;
  }
  if (active.get() != this) return false;
  engine::Engine& engine = engine::Engine::current();
  if (!ShowsAdsOn(engine.facts().platform())) {
    NotVisible("current runtime platform not supported!");
    return false;
  }
  if (!AdsManager::GetBannerView()) {
    NotVisible("SDK ad view is not created yet");
    return false;
  }
  if (engine.find_object_of_type<engine::sdk::ads::SdkBanner>()) {
    NotVisible("SDK banner found on scene");
    return false;
  }
  if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) {
    NotVisible("SDK manager is disabled");
    return false;
  }
  return true;
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  if (!shouldVisible || visible == visibleNow) return;
  // Returning before visibleNow changes lets a later call with the same value try again once the
  // view exists.
  if (!AdsManager::GetBannerView()) {
    KWODebugExtensions::Warning(KWODebug::ADS, "Banner requested to show, but the SDK ad view does not exist yet");
    return;
  }
  visibleNow = visible;
  if (visible) {
    Log("Banner request to show: SDK view asked to show");
  } else {
    NotVisible("found view with higher order");
  }
  AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  ClearOverrides();
  screenIsFaded = true;
  const AdPosition fade_position = GetPositionOnScreenFade();
  if (fade_position == AdPosition::Undefined) {
    Log("Banner Hidden on screen began to get dark");
    HideInternal();
    return;
  }
  // With a fade position the banner is moved and switched on directly, without going through the
  // ordered views; shouldVisible and visibleNow keep their values.
  if (!IsAllowedToShow()) return;
  AdsManager::GetBannerView()->set_position(fade_position);
  AdsManager::SetBannerActiveInternal(true);
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
  // Must be cleared first, since RestoreImpression returns at once while the screen counts as
  // faded.
  screenIsFaded = false;
  RestoreImpression();
}

}  // namespace KWO::ADS::Core
