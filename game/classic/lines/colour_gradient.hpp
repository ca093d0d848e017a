#pragma once

#include <vector>

#include "engine/math/color.hpp"

// A colour gradient over 0..1: colour keys and alpha keys, each blended
// linearly between neighbours and held beyond the first and last key.
struct ColourGradient {
  struct ColourKey {
    engine::Color color = engine::Color::white();
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };

  std::vector<ColourKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  // White and opaque without keys.
  engine::Color Evaluate(float time) const;
};
