#pragma once

#include <array>

#include "engine/math/bounds.hpp"
#include "engine/math/color32.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/render/batch_builder.hpp"
#include "engine/render/sprite.hpp"

namespace engine::render {

// The sprite's quad through a world matrix: corners counter-clockwise from the
// bottom left of the unflipped sprite, flips mirroring about the pivot.
struct SpriteQuad {
  std::array<Vector3, 4> corners;
  std::array<Vector2, 4> uvs;
};
SpriteQuad sprite_quad(const Sprite& sprite, const Matrix4x4& local_to_world, bool flip_x = false,
                       bool flip_y = false);

// Axis-aligned box of the points.
Bounds bounds_of(std::span<const Vector3> points);
// Axis-aligned box of the vertex positions; a point box at `fallback` when none.
Bounds bounds_of(std::span<const Vertex> vertices, Vector3 fallback);

void add_sprite_quad(BatchBuilder& builder, const SpriteQuad& quad, Color32 colour);

}  // namespace engine::render
