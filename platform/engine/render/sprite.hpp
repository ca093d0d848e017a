#pragma once

#include <memory>
#include <string>

#include "engine/assets/sprite_data.hpp"
#include "engine/data/asset.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// A rectangle of a shared texture mapped to world units: pixel changes of the
// texture show through every sprite cut from it.
class Sprite : public Asset {
 public:
  // rect in texels (y up from the bottom row), pivot normalized in the rect.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixels_per_unit = kDefaultPixelsPerUnit, std::string name = {});
  // A loaded sprite over its (already made) texture.
  static std::shared_ptr<Sprite> from_sprite_data(const SpriteData& data, std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixels_per_unit() const { return pixels_per_unit_; }
  // Size rect / ppu, centre offset from the pivot; zero z extent.
  Bounds local_bounds() const;
  // Corners of the quad in sprite space (pivot at the origin): min and max.
  Vector2 local_min() const;
  Vector2 local_max() const;
  // Texture coordinates of the rect's corners.
  Vector2 uv_min() const;
  Vector2 uv_max() const;

 private:
  Sprite() = default;

  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixels_per_unit_ = kDefaultPixelsPerUnit;
};

}  // namespace engine
