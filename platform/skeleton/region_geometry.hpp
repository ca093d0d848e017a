#pragma once

#include <array>

#include "engine/math/matrix4x4.hpp"
#include "engine/render/render_backend.hpp"
#include "skeleton/skeleton.hpp"

namespace engine::skeleton {

// The quad of a slot's region attachment: corners counter-clockwise from the
// bottom left, through the bone's world transform and then `to_world`; colour
// = skeleton colour × slot colour × attachment colour.
std::array<render::Vertex, 4> region_quad(const Skeleton& skeleton, const Slot& slot, const Matrix4x4& to_world);

}  // namespace engine::skeleton
