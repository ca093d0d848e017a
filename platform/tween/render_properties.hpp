#pragma once

#include "tween/property.hpp"

namespace engine::tw::properties {

// A sprite renderer's colour (whole) and its alpha alone, both ends of a line
// renderer's colour together, and a camera's orthographic size.
extern const Property kSpriteColor;
extern const Property kSpriteAlpha;
extern const Property kLineColors;
extern const Property kOrthographicSize;

}  // namespace engine::tw::properties
