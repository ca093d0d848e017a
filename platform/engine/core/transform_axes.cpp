#include "engine/core/transform_axes.hpp"

#include <optional>

#include "engine/math/quaternion.hpp"

namespace engine {

namespace {

constexpr float kOppositeDot = -(1.0f - 1e-6f);

// The turn of `axis` onto v's direction; empty for a zero v. The general
// from-to rotation turns an opposite +y about x, so the half turn is chosen here.
std::optional<Quaternion> axis_turn(Vector3 axis, Vector3 half_turn_axis, Vector3 v) {
  const Vector3 direction = v.normalized();
  if (direction.sqr_magnitude() < 0.5f) return std::nullopt;
  if (Vector3::dot(axis, direction) <= kOppositeDot) return Quaternion::angle_axis(180.0f, half_turn_axis);
  return Quaternion::from_to_rotation(axis, direction);
}

}  // namespace

void set_right(Transform& transform, const Vector3& v) {
  if (const auto turn = axis_turn(Vector3::right(), Vector3::up(), v)) transform.set_rotation(*turn);
}

void set_up(Transform& transform, const Vector3& v) {
  if (const auto turn = axis_turn(Vector3::up(), Vector3::forward(), v)) transform.set_rotation(*turn);
}

}  // namespace engine
