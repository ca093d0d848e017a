/*
 * Builds transform and projection matrices, and inverts matrices in general. determinant() and
 * inverse() both start from minors_of(), which reduces the matrix to twelve 2x2 determinants in
 * double precision; inverse() then combines these with the original entries.
 */
#include "engine/math/matrix4x4.hpp"

#include <cmath>

#include "engine/math/mathf.hpp"

namespace engine {
namespace {

// 2x2 determinants of the top two rows (s) and bottom two rows (c) over each
// pair of columns; the 4x4 determinant and all cofactors are built from them
// (Laplace expansion along the two row pairs).
struct Minors {
  // Both arrays run over the column pairs 01, 02, 03, 12, 13, 23; determinant() and inverse()
  // index them by that order.
  double s[6];
  double c[6];
  double determinant() const {
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
  }
};

Minors minors_of(const Matrix4x4& a) {
  // Widened first because the product of two floats fits a double exactly, leaving only the sums
  // to round.
  auto e = [&a](int r, int c) { return static_cast<double>(a(r, c)); };
  auto pair = [&e](int r0, int r1, int c0, int c1) { return e(r0, c0) * e(r1, c1) - e(r1, c0) * e(r0, c1); };
  return {{pair(0, 1, 0, 1), pair(0, 1, 0, 2), pair(0, 1, 0, 3), pair(0, 1, 1, 2), pair(0, 1, 1, 3), pair(0, 1, 2, 3)},
          {pair(2, 3, 0, 1), pair(2, 3, 0, 2), pair(2, 3, 0, 3), pair(2, 3, 1, 2), pair(2, 3, 1, 3), pair(2, 3, 2, 3)}};
}

}  // namespace

Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion rotation, Vector3 scale) {
  // The terms below give a pure rotation only for a unit quaternion.
  const Quaternion q = rotation.normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 result;
  // Listed column by column: each of the first three is a rotated axis times its own scale
  // component, so scale acts before rotation.
  result.m = {(1.0f - 2.0f * (yy + zz)) * scale.x, 2.0f * (xy + wz) * scale.x, 2.0f * (xz - wy) * scale.x, 0.0f,
              2.0f * (xy - wz) * scale.y, (1.0f - 2.0f * (xx + zz)) * scale.y, 2.0f * (yz + wx) * scale.y, 0.0f,
              2.0f * (xz + wy) * scale.z, 2.0f * (yz - wx) * scale.z, (1.0f - 2.0f * (xx + yy)) * scale.z, 0.0f,
              position.x, position.y, position.z, 1.0f};
  return result;
}

Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float near, float far) {
  Matrix4x4 result = identity();
  result(0, 0) = 2.0f / (right - left);
  result(1, 1) = 2.0f / (top - bottom);
  // Negative because view space looks down -z: z = -near maps to -1 and z = -far to 1.
  result(2, 2) = -2.0f / (far - near);
  result(0, 3) = -(right + left) / (right - left);
  result(1, 3) = -(top + bottom) / (top - bottom);
  result(2, 3) = -(far + near) / (far - near);
  return result;
}

Matrix4x4 Matrix4x4::perspective(float fov_y_degrees, float aspect, float near, float far) {
  const float focal = 1.0f / std::tan(fov_y_degrees * 0.5f * mathf::kDeg2Rad);
  Matrix4x4 result;
  result(0, 0) = focal / aspect;
  result(1, 1) = focal;
  // With near 1 and far 3 this entry is -2 and the next -3: z = -1 gives -1 over w = 1, and z = -3
  // gives 3 over w = 3, so depth runs from -1 to 1.
  result(2, 2) = (far + near) / (near - far);
  result(2, 3) = 2.0f * far * near / (near - far);
  // Puts -z into w for the later divide; (3, 3) stays 0 from the zero matrix.
  result(3, 2) = -1.0f;
  return result;
}

float Matrix4x4::determinant() const { return static_cast<float>(minors_of(*this).determinant()); }

Matrix4x4 Matrix4x4::inverse() const {
  const Minors k = minors_of(*this);
  const double det = k.determinant();
  // Only an exactly zero or non-finite determinant is refused, so a nearly singular matrix still
  // goes through the division.
  if (det == 0.0 || !std::isfinite(det)) return zero();
  const double* s = k.s;
  const double* c = k.c;
  auto a = [this](int r, int col) { return static_cast<double>((*this)(r, col)); };
  // Cofactors already transposed: the first two columns use the bottom-row minors c, the last two
  // the top-row minors s.
  const double adjugate[4][4] = {
      {a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3], -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3],
       a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3], -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]},
      {-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1], a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1],
       -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1], a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]},
      {a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0], -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0],
       a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0], -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]},
      {-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0], a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0],
       -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0], a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]}};
  Matrix4x4 result;
  for (int r = 0; r < 4; ++r)
    for (int col = 0; col < 4; ++col) result(r, col) = static_cast<float>(adjugate[r][col] / det);
  return result;
}

Vector3 Matrix4x4::multiply_point(Vector3 point) const {
  const Vector4 v = *this * Vector4{point, 1.0f};
  // w is 1 for an affine matrix, so the divide matters only under a projection such as
  // perspective().
  return Vector3{v.x, v.y, v.z} / v.w;
}

}  // namespace engine
