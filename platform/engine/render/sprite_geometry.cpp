/*
 * Turns a sprite and a transform into four world-space corners with texture coordinates, measures
 * bounds over points or vertices, and passes quads to a batch builder. Corners and coordinates
 * share one index order throughout.
 */
#include "engine/render/sprite_geometry.hpp"

namespace engine::render {

SpriteQuad sprite_quad(const Sprite& sprite, const Matrix4x4& local_to_world, bool flip_x, bool flip_y) {
  const Vector2 min = sprite.local_min();
  const Vector2 max = sprite.local_max();
  const float sx = flip_x ? -1.0f : 1.0f;
  const float sy = flip_y ? -1.0f : 1.0f;
  // Runs from the minimum corner along x, then up and back; the uvs below must keep this order.
  const std::array<Vector2, 4> local{{{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}}};
  const Vector2 uv0 = sprite.uv_min();
  const Vector2 uv1 = sprite.uv_max();
  SpriteQuad quad;
  quad.uvs = {{{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}}};
  for (std::size_t i = 0; i < 4; ++i) {
    // Flipping negates positions about the pivot, not the uvs: an x range of -1..3 becomes -3..1.
    quad.corners[i] = local_to_world.multiply_point3x4({local[i].x * sx, local[i].y * sy, 0.0f});
  }
  return quad;
}

Bounds bounds_of(std::span<const Vector3> points) {
  if (points.empty()) return {};
  // Starts at the first point, since an empty box at the origin would stretch the result to
  // include it.
  Bounds bounds{points.front(), {}};
  for (const Vector3& point : points.subspan(1)) bounds.encapsulate(point);
  return bounds;
}

Bounds bounds_of(std::span<const Vertex> vertices, Vector3 fallback) {
  if (vertices.empty()) return Bounds{fallback, {}};
  Bounds bounds{vertices.front().position, {}};
  for (const Vertex& vertex : vertices.subspan(1)) bounds.encapsulate(vertex.position);
  return bounds;
}

void add_sprite_quad(BatchBuilder& builder, const SpriteQuad& quad, Color32 colour) {
  builder.add_quad({quad.corners[0], quad.uvs[0], colour}, {quad.corners[1], quad.uvs[1], colour},
                   {quad.corners[2], quad.uvs[2], colour}, {quad.corners[3], quad.uvs[3], colour});
}

}  // namespace engine::render
