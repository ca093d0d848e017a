#pragma once

#include <climits>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <string>

#include "service/core/ads/ad_position.hpp"
#include "service/core/scenes/service_fade.hpp"
#include "service/core/views/ordered_views_manager.hpp"

namespace KWO::ADS::Core {

// Decides whether the small banner shows and where. The scene's rule (the
// hooks below) holds unless a scene overrides visibility (visibleByAPI: 0 the
// rule, 1 shown, 2 hidden) or position (positionByAPI: Undefined the rule)
// until the next fade-out begins. While the screen is faded the banner hides
// (or moves to the fade position); once the new scene is fully visible the
// rules apply again. The banner is an ordered view at the lowest order, so
// any overlay view hides it. AdsManager owns the active lifecycle.
class BaseBannerLifecycle : public IFadeCallbackReceiver,
                            public IOrderedView,
                            public std::enable_shared_from_this<BaseBannerLifecycle> {
 public:
  // Makes a lifecycle of type T and makes it the active one, taking over the
  // state of the lifecycle active before.
  template <class T>
  static std::shared_ptr<T> Create() {
    auto lifecycle = std::make_shared<T>();
    lifecycle->ReplaceActive();
    return lifecycle;
  }

  void Show();
  void Hide();
  void SetPositionInternal(AdPosition position);
  // Drops both overrides and re-applies the current scene's rules.
  void RefreshForCurrentScene();
  void RestoreImpression();
  bool IsVisible() const { return visibleNow; }
  bool IsVisible(const std::string& scene);
  AdPosition GetPosition(const std::string& scene);
  bool IsAllowedToShow();

  void OnVisibilityChanged(bool visible) override;
  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override;
  // Lifecycles of the same class are equal.
  bool Equals(const IFadeCallbackReceiver& other) const override { return typeid(*this) == typeid(other); }
  std::size_t Hash() const { return typeid(*this).hash_code(); }

  std::uint8_t visibleByAPI = 0;
  AdPosition positionByAPI = AdPosition::Undefined;
  bool visibleNow = false;
  bool shouldVisible = false;
  bool screenIsFaded = false;

  // Registers a lifecycle that no other preceded (the manager's default).
  void AttachFirst();

 protected:
  virtual bool IsVisibleOnScene(const std::string& /*scene*/) { return true; }
  virtual int GetVisibleOrder() { return INT32_MIN; }
  virtual AdPosition GetPositionOnScene(const std::string& /*scene*/) { return AdPosition::BottomCenter; }
  virtual AdPosition GetPositionOnScreenFade() { return AdPosition::Undefined; }
  virtual void OnPositionChanged(AdPosition /*position*/) {}

 private:
  void ReplaceActive();
  void ShowInternal();
  void HideInternal();
  void SetPositionNative(AdPosition position);
  void ClearOverrides();
};

}  // namespace KWO::ADS::Core
