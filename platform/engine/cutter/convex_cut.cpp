/*
 * Splits a convex polygon in two along a segment that passes right through it. cut_convex() first
 * rejects unsuitable polygons and segments, then walks the outline once and deals its vertices to
 * the two halves. Multiplying cross products by the winding sign makes positive mean inside for
 * both vertex orders.
 */
#include "engine/cutter/convex_cut.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/shape_2d.hpp"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-6f;

float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// +1 counter-clockwise, -1 clockwise, 0 without area.
float winding(const std::vector<Vector2>& polygon) {
  const float area = signed_area(polygon);
  return area > kEpsilon ? 1.0f : area < -kEpsilon ? -1.0f : 0.0f;
}

// How far inside every edge the point is (positive: strictly inside).
float inside_margin(const std::vector<Vector2>& polygon, float turn, Vector2 point) {
  float margin = INFINITY;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 from = polygon[i];
    const Vector2 edge = polygon[(i + 1) % polygon.size()] - from;
    // Each cross product is the distance from the edge's line times the edge's length, so the sign
    // is what counts rather than the size.
    margin = std::min(margin, turn * cross(edge, point - from));
  }
  return margin;
}

// The part of the segment inside the polygon as parameters along it (Cyrus-Beck).
bool crosses_inside(const std::vector<Vector2>& polygon, float turn, Vector2 a, Vector2 b) {
  float enter = 0.0f;
  float leave = 1.0f;
  const Vector2 d = b - a;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 from = polygon[i];
    const Vector2 edge = polygon[(i + 1) % polygon.size()] - from;
    // inside(t) = turn * cross(edge, a + t d - from) > 0
    const float start = turn * cross(edge, a - from);
    const float rate = turn * cross(edge, d);
    // A segment parallel to the edge either lies on its line or beyond it, and so misses the
    // inside, or is not limited by this edge.
    if (std::abs(rate) <= kEpsilon) {
      if (start <= 0.0f) return false;
      continue;
    }
    const float t = -start / rate;
    // A positive rate means the segment moves inward across this edge, so t can only delay the
    // entry; otherwise it can only bring the exit forward.
    if (rate > 0.0f) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  // A miss makes leave smaller than enter and a corner touch makes them about equal; both fail
  // this test.
  return (leave - enter) * d.magnitude() > kEpsilon;
}

}  // namespace

bool is_convex(const std::vector<Vector2>& polygon) {
  if (polygon.size() < 3) return false;
  const float turn = winding(polygon);
  if (turn == 0.0f) return false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i];
    const Vector2 b = polygon[(i + 1) % polygon.size()];
    const Vector2 c = polygon[(i + 2) % polygon.size()];
    // Edges in a straight line give a cross product near 0 and are accepted.
    if (turn * cross(b - a, c - b) < -kEpsilon) return false;
  }
  return true;
}

std::optional<std::array<std::vector<Vector2>, 2>> cut_convex(const std::vector<Vector2>& polygon, Vector2 a, Vector2 b) {
  if (!is_convex(polygon) || (b - a).sqr_magnitude() <= kEpsilon * kEpsilon) return std::nullopt;
  const float turn = winding(polygon);
  if (inside_margin(polygon, turn, a) >= -kEpsilon || inside_margin(polygon, turn, b) >= -kEpsilon) return std::nullopt;
  if (!crosses_inside(polygon, turn, a, b)) return std::nullopt;

  std::array<std::vector<Vector2>, 2> halves;
  const Vector2 direction = b - a;
  const auto side = [&](Vector2 p) { return cross(direction, p - a); };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 p = polygon[i];
    const Vector2 q = polygon[(i + 1) % polygon.size()];
    const float sp = side(p);
    const float sq = side(q);
    // A vertex exactly on the cut line goes to both halves; the strict signs below keep it from
    // being added again as a crossing.
    if (sp >= 0.0f) halves[0].push_back(p);
    if (sp <= 0.0f) halves[1].push_back(p);
    if ((sp > 0.0f && sq < 0.0f) || (sp < 0.0f && sq > 0.0f)) {
      // With sp = 3 and sq = -1 the crossing lies 3 / 4 of the way from p to q.
      const Vector2 crossing = p + (q - p) * (sp / (sp - sq));
      halves[0].push_back(crossing);
      halves[1].push_back(crossing);
    }
  }
  return halves;
}

}  // namespace engine
