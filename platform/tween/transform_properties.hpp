#pragma once

#include "tween/property.hpp"

namespace engine::tw::properties {

// World and local position (whole or one axis), Euler rotation and local scale.
extern const Property kPosition;
extern const Property kPositionX;
extern const Property kPositionY;
extern const Property kLocalPosition;
extern const Property kLocalPositionX;
extern const Property kLocalPositionY;
extern const Property kRotation;
extern const Property kLocalRotation;
extern const Property kLocalScale;

}  // namespace engine::tw::properties
