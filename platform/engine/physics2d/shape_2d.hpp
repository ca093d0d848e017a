#pragma once

#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

// A collider's shape in the plane: a circle, convex pieces, or an open chain
// of segments. Built in world space from the object's world matrix (points
// projected onto the xy plane) and then moved into a body's frame.
struct Shape2D {
  enum class Kind { Circle, Polygons, Segments };

  Kind kind = Kind::Polygons;
  Vector2 center;  // circle
  float radius = 0.0f;
  std::vector<std::vector<Vector2>> polygons;  // convex, counter-clockwise
  std::vector<Vector2> chain;                  // segments between neighbours

  // Nothing to simulate or hit: no piece with area, no circle with a radius
  // and no segment with a length.
  bool is_empty() const;
  // Axis-aligned box of the shape; z of the bounds is `z`, with no depth.
  Bounds bounds(float z) const;
  // Same geometry within `tolerance` on every coordinate.
  bool nearly_equals(const Shape2D& other, float tolerance) const;

  static Shape2D circle(Vector2 center, float radius);
  // The convex hull of the points (winding fixed, collinear and duplicate
  // points dropped); hulls above `max_vertices` are split into a fan.
  static Shape2D convex(const std::vector<Vector2>& points, std::size_t max_vertices);
  static Shape2D segments(std::vector<Vector2> chain);
};

// The xy projection of a local point through a world matrix.
inline Vector2 project_to_plane(const Matrix4x4& world, Vector2 local) {
  const Vector3 p = world.multiply_point3x4(Vector3(local));
  return {p.x, p.y};
}

// Signed area of a closed polygon (positive counter-clockwise).
float signed_area(const std::vector<Vector2>& polygon);

}  // namespace engine
