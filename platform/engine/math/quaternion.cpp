#include "engine/math/quaternion.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below this cos(x) the z and y turns of an Euler triple share one axis, and
// euler_angles() reads the whole turn into y.
constexpr double kGimbalLockCos = 1e-5;
// Dot products above this count as the same rotation.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

Quaternion scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion added(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

Quaternion from_axis_half_angle(Vector3 unit_axis, float half_radians) {
  const Vector3 v = unit_axis * std::sin(half_radians);
  return {v.x, v.y, v.z, std::cos(half_radians)};
}

// Rotation with the given orthonormal basis vectors as the images of x, y, z.
Quaternion from_basis(Vector3 r, Vector3 u, Vector3 f) {
  const float trace = r.x + u.y + f.z;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  }
  if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  }
  if (u.y > f.z) {
    const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  }
  const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
  return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

// Some unit vector perpendicular to the unit vector v, preferring the plane
// that contains up, so half turns of a horizontal direction happen about y.
Vector3 any_perpendicular(Vector3 v) {
  const Vector3 from_up = Vector3::up() - v * Vector3::dot(Vector3::up(), v);
  if (from_up.sqr_magnitude() > 1e-6f) return from_up.normalized();
  return (Vector3::right() - v * Vector3::dot(Vector3::right(), v)).normalized();
}

float wrap_degrees(double radians) {
  double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
  if (degrees < 0.0) degrees += 360.0;
  const auto result = static_cast<float>(degrees);
  return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::euler(float x_degrees, float y_degrees, float z_degrees) {
  const float half = 0.5f * mathf::kDeg2Rad;
  return from_axis_half_angle(Vector3::up(), y_degrees * half) *
         from_axis_half_angle(Vector3::right(), x_degrees * half) *
         from_axis_half_angle(Vector3::forward(), z_degrees * half);
}

Vector3 Quaternion::euler_angles() const {
  const Quaternion n = normalized();
  const double qx = n.x, qy = n.y, qz = n.z, qw = n.w;
  // The rotation matrix entries the decomposition needs (row, column).
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz), m01 = 2.0 * (qx * qy - qw * qz);
  const double m10 = 2.0 * (qx * qy + qw * qz), m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy), m21 = 2.0 * (qy * qz + qw * qx);
  // M = Ry(y) Rx(x) Rz(z): row 1 holds cos(x) (sin z, cos z) and -sin(x).
  const double cos_x = std::hypot(m10, m11);
  const double x = std::atan2(-m12, cos_x);
  const double z = cos_x > kGimbalLockCos ? std::atan2(m10, m11) : 0.0;
  // y from M Rz(-z) = Ry(y) Rx(x), whose first column is (cos y, 0, -sin y)
  // whatever x is; this keeps the triple exact even where z is ill-defined.
  const double cz = std::cos(z), sz = std::sin(z);
  const double y = std::atan2(-(m20 * cz - m21 * sz), m00 * cz - m01 * sz);
  return {wrap_degrees(x), wrap_degrees(y), wrap_degrees(z)};
}

Quaternion Quaternion::angle_axis(float angle_degrees, Vector3 axis) {
  const Vector3 unit = axis.normalized();
  if (unit == Vector3::zero()) return identity();
  return from_axis_half_angle(unit, angle_degrees * 0.5f * mathf::kDeg2Rad);
}

Quaternion::AngleAxis Quaternion::to_angle_axis() const {
  Quaternion n = normalized();
  if (n.w < 0.0f) n = scaled(n, -1.0f);
  const Vector3 v{n.x, n.y, n.z};
  const float s = v.magnitude();
  if (s < 1e-7f) return {0.0f, Vector3::right()};
  return {2.0f * std::atan2(s, n.w) * mathf::kRad2Deg, v / s};
}

Quaternion Quaternion::from_to_rotation(Vector3 from, Vector3 to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f == Vector3::zero() || t == Vector3::zero()) return identity();
  const float d = Vector3::dot(f, t);
  if (d >= kSameRotationDot) return identity();
  if (d <= -kSameRotationDot) return angle_axis(180.0f, any_perpendicular(f));
  // Half-way construction: (f x t, 1 + f.t) is the turn scaled by 2 cos(angle/2).
  const Vector3 c = Vector3::cross(f, t);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::look_rotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  const Vector3 r = Vector3::cross(up, f);
  if (r.sqr_magnitude() < 1e-12f) return from_to_rotation(Vector3::forward(), f);
  const Vector3 right = r.normalized();
  return from_basis(right, Vector3::cross(f, right), f).normalized();
}

Quaternion Quaternion::inverse() const {
  const float sqr = dot(*this, *this);
  if (sqr == 0.0f) return identity();
  return scaled({-x, -y, -z, w}, 1.0f / sqr);
}

Quaternion Quaternion::normalized() const {
  const float length = std::sqrt(dot(*this, *this));
  if (length < mathf::kEpsilon) return identity();
  return scaled(*this, 1.0f / length);
}

float Quaternion::angle(Quaternion a, Quaternion b) {
  const float d = std::min(std::fabs(dot(a, b)), 1.0f);
  return d > kSameRotationDot ? 0.0f : 2.0f * std::acos(d) * mathf::kRad2Deg;
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) { return slerp_unclamped(a, b, mathf::clamp01(t)); }

Quaternion Quaternion::slerp_unclamped(Quaternion a, Quaternion b, float t) {
  float d = dot(a, b);
  if (d < 0.0f) {
    b = scaled(b, -1.0f);
    d = -d;
  }
  // Nearly the same rotation: the arc is flat enough for a normalized lerp.
  if (d > 0.9995f) return added(a, scaled(added(b, scaled(a, -1.0f)), t)).normalized();
  const float theta = std::acos(d);
  const float sin_theta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sin_theta;
  const float wb = std::sin(t * theta) / sin_theta;
  return added(scaled(a, wa), scaled(b, wb)).normalized();
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
  t = mathf::clamp01(t);
  const float sign = dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return added(scaled(a, 1.0f - t), scaled(b, sign * t)).normalized();
}

Quaternion Quaternion::rotate_towards(Quaternion from, Quaternion to, float max_degrees) {
  const float total = angle(from, to);
  if (total == 0.0f) return to;
  return slerp_unclamped(from, to, std::min(1.0f, max_degrees / total));
}

Vector3 operator*(Quaternion q, Vector3 v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::cross(u, t);
}

bool operator==(Quaternion a, Quaternion b) { return std::fabs(Quaternion::dot(a, b)) > kSameRotationDot; }

}  // namespace engine
