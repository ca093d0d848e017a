#pragma once

#include <array>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace engine {

// 4x4 float matrix stored column-major (m[column * 4 + row]), the layout
// OpenGL uploads take. Vectors are columns: M * v.
struct Matrix4x4 {
  std::array<float, 16> m{};  // value-initialised: the zero matrix

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    Matrix4x4 result;
    for (int i = 0; i < 4; ++i) result(i, i) = 1.0f;
    return result;
  }
  // Scale, then rotate, then translate.
  static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
  // Projections to OpenGL clip space (z in [-1, 1] after the divide). As in
  // OpenGL, the view space these take looks down -z: a camera whose forward
  // is +z builds its view matrix with z mirrored.
  static Matrix4x4 ortho(float left, float right, float bottom, float top, float near, float far);
  static Matrix4x4 perspective(float fov_y_degrees, float aspect, float near, float far);

  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
  constexpr Vector4 column(int index) const {
    return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
  }

  float determinant() const;
  // The general inverse; the zero matrix when the matrix is singular.
  Matrix4x4 inverse() const;
  constexpr Matrix4x4 transpose() const {
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) result(c, r) = (*this)(r, c);
    return result;
  }

  // Full transform with the projective divide by w.
  Vector3 multiply_point(Vector3 point) const;
  // Affine transform: the bottom row is taken as (0, 0, 0, 1).
  constexpr Vector3 multiply_point3x4(Vector3 p) const {
    return multiply_vector(p) + Vector3{m[12], m[13], m[14]};
  }
  // Direction transform: the upper 3x3 only, no translation.
  constexpr Vector3 multiply_vector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }

  friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return a.column(0) * v.x + a.column(1) * v.y + a.column(2) * v.z + a.column(3) * v.w;
  }
  friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int c = 0; c < 4; ++c) {
      const Vector4 column = a * b.column(c);
      result(0, c) = column.x;
      result(1, c) = column.y;
      result(2, c) = column.z;
      result(3, c) = column.w;
    }
    return result;
  }
};

}  // namespace engine
