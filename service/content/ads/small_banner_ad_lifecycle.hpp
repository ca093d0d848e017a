#pragma once

#include "service/content/ads/base_banner_lifecycle.hpp"

namespace KWO::ADS::Core {

// The default rule: the banner at the bottom centre on every scene but
// "InitScene", until the game installs its own banner rules (derived from it).
class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

}  // namespace KWO::ADS::Core
