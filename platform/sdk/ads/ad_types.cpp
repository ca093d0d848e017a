/*
 * Builds the two stock errors, pairing each code with its fixed texts.
 */
#include "sdk/ads/ad_types.hpp"

namespace engine::sdk::ads {

AdError not_ready_error() { return {kErrorNotReady, "The ad is not ready to show", "NotReady"}; }

AdError no_fill_error() { return {kErrorNoFill, "No fill", "NoFill"}; }

}  // namespace engine::sdk::ads
