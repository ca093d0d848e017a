#pragma once

#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

// Turn a transform so that its world right (up) axis points along v: the
// shortest turn from world +x (+y); for v opposite to that axis a half turn
// about world y (world z). A zero or near-zero v leaves the rotation as it is.
void set_right(Transform& transform, const Vector3& v);
void set_up(Transform& transform, const Vector3& v);

}  // namespace engine
