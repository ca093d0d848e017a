#pragma once

#include "engine/math/vector3.hpp"

namespace engine {

// A rotation as a unit quaternion (x, y, z vector part, w scalar part).
// Coordinates: x right, y up, z away from the viewer. Rotations follow the
// right-hand rule about their axis, so a positive turn about +y takes +z to +x.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  struct AngleAxis {
    float angle = 0.0f;  // degrees, [0, 180]
    Vector3 axis;        // unit length
  };

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Euler angles in degrees, applied z first, then x, then y (q = qy * qx * qz).
  static Quaternion euler(float x_degrees, float y_degrees, float z_degrees);
  static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
  // Angles that euler() turns back into this rotation, each in [0, 360).
  // Near x = +-90 (where z and y turn about the same axis) z reads 0.
  Vector3 euler_angles() const;

  // Turn of angle_degrees about axis (any length; a zero axis gives identity).
  static Quaternion angle_axis(float angle_degrees, Vector3 axis);
  AngleAxis to_angle_axis() const;
  // Shortest turn taking the direction `from` to the direction `to`.
  static Quaternion from_to_rotation(Vector3 from, Vector3 to);
  // Rotation whose +z points along forward and whose +y is as close to up as
  // possible; identity for a zero forward.
  static Quaternion look_rotation(Vector3 forward, Vector3 up = Vector3::up());

  Quaternion inverse() const;
  // Unit length; identity for a zero quaternion.
  Quaternion normalized() const;
  static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees of the turn from a to b, [0, 180].
  static float angle(Quaternion a, Quaternion b);

  // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
  static Quaternion slerp(Quaternion a, Quaternion b, float t);
  static Quaternion slerp_unclamped(Quaternion a, Quaternion b, float t);
  // Normalized linear interpolation along the shorter arc; t is clamped.
  static Quaternion lerp(Quaternion a, Quaternion b, float t);
  // Turns from toward to by at most max_degrees, never overshooting.
  static Quaternion rotate_towards(Quaternion from, Quaternion to, float max_degrees);

  // Composition: (a * b) * v == a * (b * v).
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vector3 operator*(Quaternion q, Vector3 v);
  friend Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
  // The same rotation: |dot| above 1 - 1e-6, so q and -q are equal.
  friend bool operator==(Quaternion a, Quaternion b);
};

}  // namespace engine
