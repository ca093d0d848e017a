#pragma once

#include "tween/property.hpp"

namespace engine::tw::properties {

// A UI rect transform's anchored position.
extern const Property kAnchoredPosition;

}  // namespace engine::tw::properties
