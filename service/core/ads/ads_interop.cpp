/*
 * Holds one set of ad flags for each engine and tells listeners about changes. Every accessor
 * reads or writes the same module state through State(). Enabled types are cut to the supported
 * ones in enabledAds(), while the plain supportedAds() setter changes neither the enabled set nor
 * raises an event.
 */
#include "service/core/ads/ads_interop.hpp"

#include "engine/core/engine.hpp"

namespace KWO {

namespace {
AdsInteropState& State() { return engine::Engine::current().module_state<AdsInteropState>(); }
}  // namespace

AdsInterop::AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported) {
  AdsInteropState& state = State();
  state.supported_ads = supported;
  const AdTypeFlags before = state.enabled_ads;
  // An empty enabled set is filled without raising the event. Otherwise the setter limits it: with
  // 7 enabled and 5 supported, 5 is stored and raised, and 7 is returned.
  if (before == AdTypeFlags::None) {
    state.enabled_ads = supported;
  } else {
    enabledAds(before);
  }
  return before;
}

AdsInterop::AdTypeFlags AdsInterop::supportedAds() { return State().supported_ads; }

void AdsInterop::supportedAds(AdTypeFlags supported) { State().supported_ads = supported; }

AdsInterop::AdTypeFlags AdsInterop::enabledAds() { return State().enabled_ads; }

void AdsInterop::enabledAds(AdTypeFlags enabled) {
  AdsInteropState& state = State();
  const AdTypeFlags limited = enabled & state.supported_ads;
  // The limited value is compared, not the request: with 5 supported and enabled, asking for 7
  // gives 5 again and stays silent.
  if (limited == state.enabled_ads) return;
  // Stored before the event, so a handler that calls enabledAds() sees the new set.
  state.enabled_ads = limited;
  state.OnEnabledAdsChanged.Invoke(limited);
}

SafeEvent<void(AdsInterop::AdTypeFlags)>& AdsInterop::OnEnabledAdsChanged() { return State().OnEnabledAdsChanged; }

bool AdsInterop::AllowAdditionalAd() {
  if (enabledAds() == AdTypeFlags::None) return false;
  const engine::ApplicationFacts& facts = engine::Engine::current().facts();
  return facts.is_editor() || facts.is_mobile();
}

bool AdsInterop::isFullscreenAdVisible() { return State().fullscreen_visible; }

void AdsInterop::isFullscreenAdVisible(bool visible) {
  auto& state = State();
  state.fullscreen_visible = visible;
  state.OnFullscreenAdVisibilityChanged.Invoke(visible);
}

SafeEvent<void(bool)>& AdsInterop::OnFullscreenAdVisibilityChanged() { return State().OnFullscreenAdVisibilityChanged; }

bool AdsInterop::muteSounds() { return State().mute_sounds; }

void AdsInterop::muteSounds(bool mute) {
  auto& state = State();
  if (state.mute_sounds == mute) return;
  state.mute_sounds = mute;
  state.OnMuteSoundsChanged.Invoke(mute);
}

SafeEvent<void(bool)>& AdsInterop::OnMuteSoundsChanged() { return State().OnMuteSoundsChanged; }

}  // namespace KWO
