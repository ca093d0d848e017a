/*
 * Answers each interstitial request with a deferred close signal and appends banner requests to a
 * list kept per engine, which nothing here shortens.
 */
#include "service/core/ads/ads_manager.hpp"

#include "service/core/ads/ads_interop.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO {

namespace {

AdsManager::State& StateOf() { return engine::Engine::current().module_state<AdsManager::State>(); }

void Record(BannerRequest request) { StateOf().banner_requests.push_back(request); }

}  // namespace

// Deferred, so the caller finishes its own work before the close event arrives.
void AdsManager::ShowInterstitial() { NextFrameCall::Add(Function(&AdsManager::InterstitialClosed)); }

// Works even though the flag may already be false, because the setter raises its event without
// comparing values.
void AdsManager::InterstitialClosed() { AdsInterop::isFullscreenAdVisible(false); }

void AdsManager::SetBannerPosition(AdPosition position) {
  Record({.kind = BannerRequest::Kind::SetPosition, .position = position});
}

void AdsManager::ShowSmallBanner() { Record({.kind = BannerRequest::Kind::Show}); }

void AdsManager::HideSmallBanner() { Record({.kind = BannerRequest::Kind::Hide}); }

const std::vector<BannerRequest>& AdsManager::BannerRequests() { return StateOf().banner_requests; }

}  // namespace KWO
