/*
 * Asks the ad manager for its position and hands it straight back.
 */
#include "game/shell/ads/show_small_banner.hpp"

#include "service/content/ads/ads_manager.hpp"

namespace KWO {

void ShowSmallBanner::ShowBanner() { AdsManager::ShowSmallBanner(AdsManager::GetAdPos()); }

}  // namespace KWO
