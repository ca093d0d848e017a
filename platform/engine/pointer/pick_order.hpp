#pragma once

#include <vector>

#include "engine/math/vector3.hpp"

namespace engine {

class Component;
class Engine;

// A collider (2D or 3D) under the pointer and the world point it was hit at:
// a 2D collider's pick point carries its object's z.
struct PickCandidate {
  Component* collider = nullptr;
  Vector3 point;
};

// Orders candidates by the pick rule, first the one that wins: the smallest
// distance along the main camera's view (world z without a camera), then the
// renderer drawn on top (higher sorting layer, then higher sorting order, of
// an enabled renderer on the collider's object; none counts as below every
// renderer), then the latest created collider.
void sort_by_pick_rule(Engine& engine, std::vector<PickCandidate>& candidates);

}  // namespace engine
