/*
 * Registers 3D colliders with their engine's world while enabled and finds where a ray enters a
 * box or sphere. A box becomes three world-space slabs, and the ray hits if it has entered all of
 * them before leaving one. A sphere is solved as a quadratic. Both return the entry distance with
 * an outward normal, and a ray starting inside gets no hit.
 */
#include "engine/physics3d/collider_3d.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/pointer/pointer_dispatcher.hpp"
#include "engine/physics3d/physics_world_3d.hpp"

namespace engine {

namespace {

// Limit for lengths and ray rates; cross products scale with two lengths and are compared with its
// square.
constexpr float kFlat = 1e-7f;

// Holds the points p with |dot(p, normal) - center| <= half_width.
struct Slab {
  Vector3 normal;  // unit, across the slab
  float center = 0.0f;
  float half_width = 0.0f;
};

// The three slabs of a parallelepiped with half edges `edges` around `c`.
// One flat edge becomes a slab of zero width across the other two; with two
// flat edges there is no area to hit.
std::optional<std::array<Slab, 3>> slabs_of(Vector3 c, std::array<Vector3, 3> edges) {
  int flat = -1;
  for (int i = 0; i < 3; ++i) {
    if (edges[static_cast<std::size_t>(i)].magnitude() >= kFlat) continue;
    if (flat >= 0) return std::nullopt;
    flat = i;
  }
  // The other two normals are cross products with this edge, so it needs a usable direction; its
  // width is still set to zero below.
  if (flat >= 0) {
    const auto f = static_cast<std::size_t>(flat);
    const Vector3 normal = Vector3::cross(edges[(f + 1) % 3], edges[(f + 2) % 3]);
    if (normal.magnitude() < kFlat * kFlat) return std::nullopt;
    edges[f] = normal.normalized();
  }
  std::array<Slab, 3> slabs;
  for (std::size_t i = 0; i < 3; ++i) {
    // Taken from the other two edges, not from edge i, so a sheared box keeps its true faces. Edge
    // (1,2,0) with normal (0,1,0) reaches 2.
    Vector3 normal = Vector3::cross(edges[(i + 1) % 3], edges[(i + 2) % 3]);
    if (normal.magnitude() < kFlat * kFlat) return std::nullopt;
    normal = normal.normalized();
    const float reach = std::abs(Vector3::dot(edges[i], normal));
    slabs[i] = {normal, Vector3::dot(c, normal), static_cast<int>(i) == flat ? 0.0f : reach};
  }
  return slabs;
}

}  // namespace

void Collider3D::on_enable() {
  physics_world_3d(object().engine()).add(*this);
  pointer_dispatcher(object().engine());
}

void Collider3D::on_disable() { physics_world_3d(object().engine()).remove(*this); }

std::optional<Collider3D::RayHit> BoxCollider3D::intersect(const Ray& ray) const {
  const Matrix4x4 world = transform().local_to_world_matrix();
  const Vector3 half = size * 0.5f;
  const auto slabs = slabs_of(world.multiply_point3x4(center),
                              {world.multiply_vector({half.x, 0, 0}), world.multiply_vector({0, half.y, 0}),
                               world.multiply_vector({0, 0, half.z})});
  if (!slabs) return std::nullopt;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  Vector3 normal;
  for (const Slab& slab : *slabs) {
    const float start = Vector3::dot(ray.origin(), slab.normal) - slab.center;
    const float rate = Vector3::dot(ray.direction(), slab.normal);
    // A ray parallel to the faces never crosses them: it misses if outside, and otherwise this
    // slab sets no limit. This also avoids dividing by almost zero.
    if (std::abs(rate) < kFlat) {
      if (std::abs(start) > slab.half_width) return std::nullopt;
      continue;
    }
    // With half width 1, start -5 and rate 1, the ray enters at 4 and leaves at 6.
    float t0 = (-slab.half_width - start) / rate;
    float t1 = (slab.half_width - start) / rate;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      // The latest entry decides the face hit, and its normal is turned against the ray.
      normal = rate > 0 ? slab.normal * -1.0f : slab.normal;
    }
    leave = std::min(leave, t1);
  }
  // The tolerance keeps rounding from losing flat boxes, where entry and exit coincide. A negative
  // entry means the origin is inside or the box lies behind.
  if (enter > leave + 1e-6f || enter < 0.0f) return std::nullopt;
  return RayHit{enter, normal};
}

std::optional<Collider3D::RayHit> SphereCollider3D::intersect(const Ray& ray) const {
  const Vector3 scale = transform().lossy_scale();
  // The largest axis scale keeps it a sphere: radius 0.5 with scale (1,-3,2) gives 1.5.
  const float r = radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  if (r < kFlat) return std::nullopt;
  const Vector3 c = transform().local_to_world_matrix().multiply_point3x4(center);
  const Vector3 to_origin = ray.origin() - c;
  const float b = Vector3::dot(to_origin, ray.direction());
  // Leaves out the squared direction length, so the direction must be a unit vector. From 5 away
  // towards radius 1: b = -5, disc = 25 - 24 = 1, t = 4.
  const float disc = b * b - (to_origin.sqr_magnitude() - r * r);
  if (disc < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t < 0.0f) return std::nullopt;
  return RayHit{t, (ray.get_point(t) - c).normalized()};
}

}  // namespace engine
