/*
 * Turns a line's points into a strip of vertex pairs, one on either side of each point, and feeds
 * it to the batch builder as triangles. Both bounds and build call strip, which computes the pairs
 * afresh into a buffer kept on the object. The returned reference therefore shows new contents
 * after the next call.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/sprite_geometry.hpp"
#include "engine/render/texture.hpp"

namespace engine {

namespace {

// The side direction of the strip at point i: perpendicular (in the view
// plane) to the mean of the adjoining segment directions.
Vector3 side_at(std::span<const Vector3> points, std::size_t i, Vector3 previous_side) {
  const Vector3 before = i > 0 ? (points[i] - points[i - 1]).normalized() : Vector3{};
  const Vector3 after = i + 1 < points.size() ? (points[i + 1] - points[i]).normalized() : Vector3{};
  // The mean of both directions bends the joint evenly. Going right and then up gives a tangent of
  // (0.71, 0.71) and a side of (-0.71, 0.71).
  const Vector3 tangent = (before + after).normalized();
  // Coinciding points or an exact turn back leave no direction, so the last side is kept.
  if (tangent == Vector3{}) return previous_side;
  return Vector3{-tangent.y, tangent.x, 0.0f}.normalized();
}

}  // namespace

void LineRenderer::set_position(std::size_t index, Vector3 position) {
  // An index past the end is ignored here and reads as zero in get_position.
  if (index < positions_.size()) positions_[index] = position;
}

Vector3 LineRenderer::get_position(std::size_t index) const {
  return index < positions_.size() ? positions_[index] : Vector3{};
}

const std::vector<render::Vertex>& LineRenderer::strip() const {
  strip_.clear();
  if (positions_.size() < 2) return strip_;
  // Works on a copy, so the stored positions stay in local space.
  world_points_.assign(positions_.begin(), positions_.end());
  if (!use_world_space) {
    const Matrix4x4 matrix = transform().local_to_world_matrix();
    for (Vector3& point : world_points_) point = matrix.multiply_point3x4(point);
  }
  float total = 0.0f;
  for (std::size_t i = 1; i < world_points_.size(); ++i) total += Vector3::distance(world_points_[i - 1], world_points_[i]);

  const Texture* texture = surface(nullptr).texture;
  const float aspect = texture ? static_cast<float>(texture->width()) / static_cast<float>(texture->height()) : 1.0f;
  // One repeat keeps the texture's proportions at the start width: width 0.5 and aspect 2 repeat
  // once per unit.
  const float tile_length = start_width * aspect;
  const float last = static_cast<float>(world_points_.size() - 1);
  Vector3 side{0.0f, 1.0f, 0.0f};
  float along = 0.0f;
  for (std::size_t i = 0; i < world_points_.size(); ++i) {
    if (i > 0) along += Vector3::distance(world_points_[i - 1], world_points_[i]);
    // With no length to measure, t is spread evenly by index instead.
    const float t = total > 0.0f ? along / total : static_cast<float>(i) / last;
    side = side_at(world_points_, i, side);
    const Vector3 offset = side * (0.5f * (start_width + (end_width - start_width) * t));
    const Color32 colour = Texture::to_color32(Color::lerp(start_color, end_color, t));
    float u = t;
    if (texture_mode == TextureMode::Tile) u = tile_length > 0.0f ? along / tile_length : 0.0f;
    strip_.push_back({world_points_[i] + offset, {u, 1.0f}, colour});
    strip_.push_back({world_points_[i] - offset, {u, 0.0f}, colour});
  }
  return strip_;
}

Bounds LineRenderer::bounds() const {
  return render::bounds_of(strip(), transform().position());
}

void LineRenderer::build(render::BatchBuilder& builder) const {
  const auto& vertices = strip();
  if (vertices.empty()) return;
  builder.begin_submesh(surface(nullptr));
  std::uint32_t left = builder.add_vertex(vertices[0]);
  std::uint32_t right = builder.add_vertex(vertices[1]);
  for (std::size_t i = 2; i < vertices.size(); i += 2) {
    const std::uint32_t next_left = builder.add_vertex(vertices[i]);
    const std::uint32_t next_right = builder.add_vertex(vertices[i + 1]);
    // Neighbouring segments share a vertex pair, so three points give six vertices and four
    // triangles.
    builder.add_triangle(right, next_right, next_left);
    builder.add_triangle(right, next_left, left);
    left = next_left;
    right = next_right;
  }
}

}  // namespace engine
