#pragma once

#include "service/core/ads/ad_type_flags.hpp"
#include "service/core/events/safe_event.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// The state the ads module shares with the service core and the audio: the
// ad types that exist and are enabled, whether a fullscreen ad is on screen
// and whether ad sounds are muted, each with its change event. The first use
// per engine is InitAndGetAd(Everything). Main thread only.
struct AdsInterop {
  using AdTypeFlags = ADS::AdTypeFlags;

  // Stores the supported set; the first time the enabled set becomes it,
  // later the enabled set is limited to it. Gives the enabled set from
  // before the limit.
  static AdTypeFlags InitAndGetAd(AdTypeFlags supported);
  static AdTypeFlags supportedAds();
  static void supportedAds(AdTypeFlags supported);
  static AdTypeFlags enabledAds();
  // Stores the value limited to the supported set and raises
  // OnEnabledAdsChanged, unless that is the current set.
  static void enabledAds(AdTypeFlags enabled);
  static SafeEvent<void(AdTypeFlags)>& OnEnabledAdsChanged();
  // Some ad type is enabled and the profile shows ads: the editor or a mobile player.
  static bool AllowAdditionalAd();

  static bool isFullscreenAdVisible();
  // Stores the flag and raises OnFullscreenAdVisibilityChanged on every set,
  // also when the value does not change.
  static void isFullscreenAdVisible(bool visible);
  static SafeEvent<void(bool)>& OnFullscreenAdVisibilityChanged();
  // Whether ads play without sound; OnMuteSoundsChanged is raised only on a change.
  static bool muteSounds();
  static void muteSounds(bool mute);
  static SafeEvent<void(bool)>& OnMuteSoundsChanged();
};

struct AdsInteropState {
  explicit AdsInteropState(engine::Engine&) {}
  // As InitAndGetAd(Everything) leaves a fresh state.
  ADS::AdTypeFlags supported_ads = ADS::AdTypeFlags::Everything;
  ADS::AdTypeFlags enabled_ads = ADS::AdTypeFlags::Everything;
  SafeEvent<void(ADS::AdTypeFlags)> OnEnabledAdsChanged;
  bool fullscreen_visible = false;
  SafeEvent<void(bool)> OnFullscreenAdVisibilityChanged;
  bool mute_sounds = false;
  SafeEvent<void(bool)> OnMuteSoundsChanged;
};

}  // namespace KWO
