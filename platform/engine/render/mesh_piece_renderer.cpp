/*
 * Maps points of an object's local space to texture coordinates and draws a convex outline as a
 * fan of triangles. Drawing and bounds share the same transformed points, while texture
 * coordinates come from the untransformed outline, so the picture stays fixed to the piece as the
 * object moves.
 */
#include "engine/render/mesh_piece_renderer.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/sprite_geometry.hpp"

namespace engine {

// A flip negates the local x or y limits and leaves the uvs alone: x from -1 to 3 becomes 1 to -3.
TextureMapping TextureMapping::of_sprite(const Sprite& sprite, bool flip_x, bool flip_y) {
  const Vector2 sign{flip_x ? -1.0f : 1.0f, flip_y ? -1.0f : 1.0f};
  const Vector2 low = sprite.local_min();
  const Vector2 high = sprite.local_max();
  return {{low.x * sign.x, low.y * sign.y}, {high.x * sign.x, high.y * sign.y}, sprite.uv_min(), sprite.uv_max()};
}

std::vector<Vector2> TextureMapping::corners() const {
  return {local_min, {local_max.x, local_min.y}, local_max, {local_min.x, local_max.y}};
}

// Flipped limits need no special case: from 1 to -3, x = -1 gives -2 / -4 = 0.5. A rectangle of
// zero width or height uses uv_min on that axis instead of dividing by zero.
Vector2 TextureMapping::uv_at(Vector2 local) const {
  const auto along = [](float value, float from, float to) { return to == from ? 0.0f : (value - from) / (to - from); };
  const Vector2 t{along(local.x, local_min.x, local_max.x), along(local.y, local_min.y, local_max.y)};
  return {uv_min.x + (uv_max.x - uv_min.x) * t.x, uv_min.y + (uv_max.y - uv_min.y) * t.y};
}

std::vector<Vector3> MeshPieceRenderer::world_points() const {
  const Matrix4x4 matrix = transform().local_to_world_matrix();
  std::vector<Vector3> points;
  points.reserve(outline.size());
  for (const Vector2 p : outline) points.push_back(matrix.multiply_point3x4(Vector3(p)));
  return points;
}

Bounds MeshPieceRenderer::bounds() const {
  if (!has_content()) return Bounds{transform().position(), {}};
  return render::bounds_of(world_points());
}

void MeshPieceRenderer::build(render::BatchBuilder& builder) const {
  if (!has_content()) return;
  builder.begin_submesh(surface(texture.get()));
  const Color32 colour = Texture::to_color32(color);
  const std::vector<Vector3> points = world_points();
  std::vector<std::uint32_t> indices;
  for (std::size_t i = 0; i < points.size(); ++i) {
    indices.push_back(builder.add_vertex({points[i], mapping.uv_at(outline[i]), colour}));
  }
  // Four corners give triangles 0 1 2 and 0 2 3. The outline must be convex, or the fan would
  // cover area outside it.
  for (std::size_t i = 2; i < indices.size(); ++i) builder.add_triangle(indices[0], indices[i - 1], indices[i]);
}

}  // namespace engine
