#pragma once

#include "engine/math/vector2.hpp"

namespace KWO {

// A resolution's smallest whole-number ratio: (width part, height part).
struct AspectRatio {
  AspectRatio() = delete;
  static engine::Vector2 GetAspectRatio(int x, int y, bool debug = false);
  static engine::Vector2 GetAspectRatio(engine::Vector2 xy, bool debug = false);
};

}  // namespace KWO
