/*
 * Tests boxes against points, other boxes and rays one axis at a time. A box is hit only if all
 * three axes agree, so the && chains stop at the first axis that fails.
 */
#include "engine/math/bounds.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"

namespace engine {
namespace {

struct Span {
  float lo;
  float hi;
};

bool spans_meet(Span a, Span b) { return a.lo <= b.hi && b.lo <= a.hi; }

// Slab test on one axis: narrows [enter, exit] to the part of the ray
// between the two faces; false when the ray misses that slab entirely.
bool clip_to_slab(float origin, float direction, Span slab, Span& range) {
  // A ray parallel to the faces never crosses them, so its origin decides and the range stays as
  // it is; this also avoids dividing by zero.
  if (direction == 0.0f) return origin >= slab.lo && origin <= slab.hi;
  float t0 = (slab.lo - origin) / direction;
  float t1 = (slab.hi - origin) / direction;
  // From origin 3 with direction -1, slab [-1, 1] gives 4 and 2; swapped, the ray enters at 2 and
  // leaves at 4.
  if (t0 > t1) std::swap(t0, t1);
  range.lo = std::max(range.lo, t0);
  range.hi = std::min(range.hi, t1);
  return range.lo <= range.hi;
}

}  // namespace

bool Bounds::contains(Vector3 point) const {
  const Vector3 lo = min(), hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
         point.z <= hi.z;
}

bool Bounds::intersects(const Bounds& other) const {
  const Vector3 a0 = min(), a1 = max(), b0 = other.min(), b1 = other.max();
  return spans_meet({a0.x, a1.x}, {b0.x, b1.x}) && spans_meet({a0.y, a1.y}, {b0.y, b1.y}) &&
         spans_meet({a0.z, a1.z}, {b0.z, b1.z});
}

std::optional<float> Bounds::intersect_ray(const Ray& ray) const {
  const Vector3 lo = min(), hi = max(), o = ray.origin(), d = ray.direction();
  // Starting at 0 rules out boxes behind the origin and yields 0 when the origin is inside.
  Span range{0.0f, mathf::kInfinity};
  if (clip_to_slab(o.x, d.x, {lo.x, hi.x}, range) && clip_to_slab(o.y, d.y, {lo.y, hi.y}, range) &&
      clip_to_slab(o.z, d.z, {lo.z, hi.z}, range))
    return range.lo;
  return std::nullopt;
}

}  // namespace engine
