#pragma once

#include <cstdint>
#include <string>

namespace Roles {

// A texture pixel position of the reveal painters.
class Point {
 public:
  Point(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}
  Point(const Point& other) = default;
  Point& operator=(const Point& other) = default;

  std::int32_t x;
  std::int32_t y;

  // "x y" in decimal.
  std::string ToString() const { return std::to_string(x) + " " + std::to_string(y); }
  bool operator==(const Point& other) const = default;
};

}  // namespace Roles
