#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

// What the draw and brush kits share: a painted copy of a sprite's texture
// shown by a sprite over the whole copy, and the mapping of a world point to
// a texel of it. The sprites are expected to have their local origin at
// their bottom-left texel.
namespace PaintSurface {

struct Texel {
  int x = 0;
  int y = 0;
};

// A readable copy of the whole texture.
std::shared_ptr<engine::Texture> CopyOf(const engine::Texture& texture, const std::string& name);
// A sprite over the whole copy with the source's pivot and the pixels per
// unit that make it the size of the source (the source's rect width ÷ its
// bounds width).
std::shared_ptr<engine::Sprite> CoveringSprite(const std::shared_ptr<engine::Texture>& copy,
                                               const engine::Sprite& source);
// Texels per local unit: local scale × texture size ÷ the sprite's bounds size.
engine::Vector2 TexelsPerUnit(const engine::Sprite& sprite, engine::Vector3 localScale);
// The texel under a world point (z 0) in `space`'s local coordinates, halves
// rounded to even; none when it lies left of or below the texture or beyond
// its width or height (a point on the width or height still counts).
std::optional<Texel> TexelAt(const engine::Transform& space, engine::Vector2 worldPoint,
                             engine::Vector2 texelsPerUnit, const engine::Texture& texture);

}  // namespace PaintSurface
