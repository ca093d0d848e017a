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
// One axis of the world position of a component's object (a 2D body: the
// body is the target, its transform takes the write and teleports it).
extern const Property kBodyPositionX;
extern const Property kBodyPositionY;

}  // namespace engine::tw::properties
