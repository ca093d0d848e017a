#pragma once

#include "engine/core/component.hpp"
#include "sdk/ads/ad_types.hpp"

namespace engine::sdk::ads {

// The SDK's own banner component, as a scene may carry it; scene queries
// find it by type.
class SdkBanner : public Component {
 public:
  AdPosition position = AdPosition::BottomCenter;
  BannerSize size = BannerSize::Standard;
};

}  // namespace engine::sdk::ads
