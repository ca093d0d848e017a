#pragma once

#include <memory>
#include <string>

#include "engine/assets/cpu_image.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

inline constexpr float kDefaultPixelsPerUnit = 100.0f;

// A sprite as loaded: a part of a CPU image plus how it maps to world units.
// The image is shared with every other sprite cut from the same file.
struct SpriteData {
  std::string name;
  std::shared_ptr<CpuImage> image;
  Rect rect;                               // in pixels of `image`, y up from its bottom row
  Vector2 pivot{0.5f, 0.5f};               // normalized within rect: (0, 0) bottom left
  float pixels_per_unit = kDefaultPixelsPerUnit;

  // A sprite showing the whole image, pivot in the centre.
  static SpriteData whole_image(std::string name, std::shared_ptr<CpuImage> image);

  // The box the sprite covers in its own space, in world units, with the pivot
  // at the origin: extents = rect size / pixels per unit / 2, and the centre
  // is offset from the pivot by (0.5 - pivot) x the size. Zero z extent.
  // Empty (all zero) when pixels_per_unit is not positive.
  Bounds local_bounds() const;
};

}  // namespace engine
