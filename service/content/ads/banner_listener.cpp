/*
 * Reports the banner's pixel size and an anchor derived from its position through BannerUpdated,
 * once on enabling and again at each banner shown or hidden event until disabled.
 */
#include "service/content/ads/banner_listener.hpp"

#include "service/content/ads/ads_manager.hpp"

namespace KWO::ADS::Core {

void BannerListener::on_enable() {
  UpdateBannerPanel();
  AdsManager::OnAdsEnabled() += Bind(this, &BannerListener::OnAdsEnabled);
  AdsManager::OnBannerHidden() += Bind(this, &BannerListener::UpdateBannerPanel);
  AdsManager::OnBannerShown() += Bind(this, &BannerListener::UpdateBannerPanel);
}

// Mirrors on_enable: a subscription added there needs its removal here.
void BannerListener::on_disable() {
  AdsManager::OnAdsEnabled() -= Bind(this, &BannerListener::OnAdsEnabled);
  AdsManager::OnBannerHidden() -= Bind(this, &BannerListener::UpdateBannerPanel);
  AdsManager::OnBannerShown() -= Bind(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::UpdateBannerPanel() {
  if (AdsManager::GetBannerVisible()) {
    BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
  } else {
    BannerUpdated({0, 0}, {0.5f, 0});
  }
}

// Anchors run from 0 to 1 with y = 1 at the top, so TopRight gives {1, 1}. Positions without a
// case get the bottom-left corner.
engine::Vector2 BannerListener::GetAnchor(AdPosition position) {
  switch (position) {
    case AdPosition::TopCenter: return {0.5f, 1};
    case AdPosition::TopLeft: return {0, 1};
    case AdPosition::TopRight: return {1, 1};
    case AdPosition::BottomCenter: return {0.5f, 0};
    case AdPosition::BottomRight: return {1, 0};
    default: return {0, 0};
  }
}

}  // namespace KWO::ADS::Core
