/*
 * Builds collider shapes and answers whether they are empty, how far they extend and whether two
 * match. Loose points become a convex hull, which is checked for tiny area and short edges and
 * then stored whole or as a triangle fan. A rejected hull leaves a shape without polygons, which
 * is_empty reports. Circles and chains are stored unchecked, so their size is judged only when
 * is_empty is called.
 */
#include "engine/physics2d/shape_2d.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this a piece counts as flat and a length as none.
constexpr float kMinimumArea = 1e-6f;
constexpr float kMinimumLength = 0.005f;  // Box2D welds points closer than this

float cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain; counter-clockwise, no collinear points.
std::vector<Vector2> convex_hull(std::vector<Vector2> points) {
  // Both passes below rely on this order by x, then y. Fewer than three points go back as they
  // are, and convex rejects them by count.
  std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<Vector2> hull(2 * points.size());
  std::size_t k = 0;
  // Lower chain, left to right. For (0,0), (1,0), (2,0) the cross product is 0, so the middle
  // point is popped.
  for (const Vector2 p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Upper chain, right to left, skipping the rightmost point because it already ends the lower
  // chain. The `lower` limit stops the pops from eating into that finished chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    const Vector2 p = points[i - 1];
    while (k >= lower && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The upper chain ends on the starting point again, so the last entry is dropped.
  hull.resize(k - 1);
  return hull;
}

bool has_short_edge(const std::vector<Vector2>& polygon) {
  // The modulo includes the closing edge from the last point to the first.
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (Vector2::distance(polygon[i], polygon[(i + 1) % polygon.size()]) < kMinimumLength) return true;
  }
  return false;
}

bool nearly(Vector2 a, Vector2 b, float tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

bool nearly(const std::vector<Vector2>& a, const std::vector<Vector2>& b, float tolerance) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](Vector2 p, Vector2 q) { return nearly(p, q, tolerance); });
}

}  // namespace

// Shoelace sum: (0,0), (2,0), (2,1), (0,1) adds 0 + 2 + 2 + 0 = 4, halved to 2.
float signed_area(const std::vector<Vector2>& polygon) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i];
    const Vector2 b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

Shape2D Shape2D::circle(Vector2 center, float radius) {
  Shape2D shape;
  shape.kind = Kind::Circle;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

Shape2D Shape2D::convex(const std::vector<Vector2>& points, std::size_t max_vertices) {
  Shape2D shape;
  std::vector<Vector2> hull = convex_hull(points);
  // The hull runs counter-clockwise, so its area is not negative and needs no absolute value.
  if (hull.size() < 3 || signed_area(hull) < kMinimumArea || has_short_edge(hull)) return shape;
  if (hull.size() <= max_vertices) {
    shape.polygons.push_back(std::move(hull));
    return shape;
  }
  // Triangles around hull[0] keep the winding; n vertices give n - 2 pieces, so 10 give 8.
  for (std::size_t i = 1; i + 1 < hull.size(); ++i) shape.polygons.push_back({hull[0], hull[i], hull[i + 1]});
  return shape;
}

Shape2D Shape2D::segments(std::vector<Vector2> chain) {
  Shape2D shape;
  shape.kind = Kind::Segments;
  shape.chain = std::move(chain);
  return shape;
}

bool Shape2D::is_empty() const {
  switch (kind) {
    case Kind::Circle:
      return radius < kMinimumLength;
    case Kind::Polygons:
      return polygons.empty();
    case Kind::Segments:
      // A chain of zero or one point skips the loop and is empty; one long enough segment makes it
      // solid.
      for (std::size_t i = 1; i < chain.size(); ++i) {
        if (Vector2::distance(chain[i - 1], chain[i]) >= kMinimumLength) return false;
      }
      return true;
  }
  return true;
}

Bounds Shape2D::bounds(float z) const {
  if (kind == Kind::Circle) return Bounds{{center.x, center.y, z}, {radius, radius, 0}};
  std::vector<Vector2> points = chain;
  for (const auto& polygon : polygons) points.insert(points.end(), polygon.begin(), polygon.end());
  if (points.empty()) return Bounds{{0, 0, z}, {}};
  // Starts at a real point, so the box does not stretch to the origin.
  Bounds box{{points[0].x, points[0].y, z}, {}};
  for (const Vector2 p : points) box.encapsulate({p.x, p.y, z});
  return box;
}

// Vertices are compared in stored order, so the same polygon starting at another vertex counts as
// different.
bool Shape2D::nearly_equals(const Shape2D& other, float tolerance) const {
  if (kind != other.kind || polygons.size() != other.polygons.size()) return false;
  if (kind == Kind::Circle) return nearly(center, other.center, tolerance) && std::abs(radius - other.radius) <= tolerance;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    if (!nearly(polygons[i], other.polygons[i], tolerance)) return false;
  }
  return nearly(chain, other.chain, tolerance);
}

}  // namespace engine
