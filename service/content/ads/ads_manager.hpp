#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/math/vector2.hpp"
#include "sdk/ads/ad_manager.hpp"
#include "sdk/ads/ad_types.hpp"
#include "sdk/ads/banner_view.hpp"
#include "service/core/ads/ad_position.hpp"
#include "service/core/ads/ad_type_flags.hpp"
#include "service/core/events/safe_event.hpp"

namespace KWO {

namespace ADS::Core {
class BaseBannerLifecycle;
}

// The static front through which the game shows ads. It creates the
// mediation manager a few seconds after start, keeps the banner view, shows
// interstitial and rewarded ads with a fixed set of refusals, turns the SDK's
// callbacks into events, remembers the network of the last ad of each type,
// and forwards the bridge's enabled types and ad-sound mute to the SDK. The
// banner operations go to the active banner lifecycle. Main thread only.
class AdsManager {
 public:
  using AdType = engine::sdk::ads::AdType;
  using AdTypeFlags = ADS::AdTypeFlags;
  using Manager = engine::sdk::ads::AdManager;
  using BannerLifecyclePtr = std::shared_ptr<ADS::Core::BaseBannerLifecycle>;

  struct State {
    explicit State(engine::Engine& engine);
    Manager* current = nullptr;
    Manager* promo = nullptr;
    engine::sdk::ads::BannerView* bannerView = nullptr;
    BannerLifecyclePtr bannerLifecycle;
    SafeEvent<void(bool)> OnAdsEnabled;
    SafeEvent<void()> OnBannerShown;
    SafeEvent<void()> OnBannerHidden;
    SafeEvent<void()> OnInterstitialShown;
    SafeEvent<void()> OnInterstitialClosed;
    SafeEvent<void()> OnRewardedShown;
    SafeEvent<void()> OnRewardedClosed;
    SafeEvent<void()> OnRewardedComplete;
    SafeEvent<void()> successList;
    SafeEvent<void()> failureList;
    // Failure callbacks of rewarded requests made while an interstitial was
    // on screen: they end with that interstitial.
    SafeEvent<void()> interstitialJoiners;
    // The format ShowInternal put on screen, while one is.
    std::optional<AdType> onScreen;
    engine::sdk::ads::BannerSize bannerSize = engine::sdk::ads::BannerSize::None;
  };

  static SafeEvent<void(bool)>& OnAdsEnabled();
  static SafeEvent<void()>& OnBannerShown();
  static SafeEvent<void()>& OnBannerHidden();
  static SafeEvent<void()>& OnInterstitialShown();
  static SafeEvent<void()>& OnInterstitialClosed();
  static SafeEvent<void()>& OnRewardedShown();
  static SafeEvent<void()>& OnRewardedClosed();
  static SafeEvent<void()>& OnRewardedComplete();

  static bool IsAdsEnabled();
  static bool IsAdsEnabled(AdTypeFlags types);
  static std::string GetInfoLastActiveAd(AdType type);
  static bool GetBannerVisible();
  static AdPosition GetAdPos();
  static engine::Vector2 GetBannerSizeInPX();

  static void HideSmallBanner();
  static void ShowSmallBanner();
  static void ShowSmallBanner(AdPosition position);
  static void SetBannerPosition(AdPosition position);
  static void RefreshSmallBannerForCurrentScene();
  static void SetBannerActiveInternal(bool active);

  static void ShowInterstitial();
  static bool ShowRewardedVideoAd();
  static bool TryShowRewardedVideoAd(Action successful, Action fail, bool successOnDisabled = false,
                                     bool not_used = false);
  static bool IsDisplayedRewardedVideo();
  static void ResetLastInterstitialTime();
  static bool ShowInternal(AdType type, Manager* manager);

  static void AwakeManager();
  static void CreateManager();

  static Manager* current();
  static Manager* promo();
  static engine::sdk::ads::BannerView* GetBannerView();
  static BannerLifecyclePtr GetBannerLifecycle();
  static void SetBannerLifecycle(BannerLifecyclePtr lifecycle);

 private:
  static void CallbackInterstitialClosed();
  static void CallbackInterstitialFail(const engine::sdk::ads::AdError& error);
  static void CallbackRewardCompleted();
  static void CallbackRewardFail(const engine::sdk::ads::AdError& error);
  static void CallbackRewardClosed();
  static void CallbackSaveImpression(AdType type, const engine::sdk::ads::ImpressionMeta& meta);
  static void CallbackBannerImpression(const engine::sdk::ads::ImpressionMeta& meta);
  static void CallbackBannerFail(const engine::sdk::ads::AdError& error);
  static void CallEnabledAdsChanged(AdTypeFlags flags);
  static void CallMuteSoundsChanged(bool mute);
  static void SubscribeManager(Manager& manager);
};

}  // namespace KWO
