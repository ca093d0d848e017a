/*
 * Registers the banner component with the engine under its short and full names.
 */
#include "sdk/sdk_types.hpp"

#include "engine/core/registration.hpp"
#include "sdk/ads/sdk_banner.hpp"

namespace engine::sdk {

void register_sdk_types() {
  register_component<ads::SdkBanner>({.short_name = "SdkBanner", .full_name = "Sdk.Ads.SdkBanner", .module = "sdk"});
}

}  // namespace engine::sdk
