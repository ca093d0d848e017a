/*
 * Copies a texture, wraps the copy in a matching sprite and converts world points to texels of it.
 * TexelsPerUnit supplies the factors that TexelAt multiplies local coordinates by, so both must
 * refer to the same sprite.
 */
#include "game/pizza/draw/paint_surface.hpp"

#include "engine/text/number_text.hpp"

namespace PaintSurface {

std::shared_ptr<engine::Texture> CopyOf(const engine::Texture& texture, const std::string& name) {
  auto copy = engine::Texture::create(texture.width(), texture.height(), name);
  copy->set_pixels32(texture.get_pixels32());
  return copy;
}

std::shared_ptr<engine::Sprite> CoveringSprite(const std::shared_ptr<engine::Texture>& copy,
                                               const engine::Sprite& source) {
  const engine::Rect whole{0.0F, 0.0F, static_cast<float>(copy->width()), static_cast<float>(copy->height())};
  // A source rect 200 wide over bounds 2 wide gives 100 pixels per unit.
  return engine::Sprite::create(copy, whole, source.pivot(),
                                source.rect().width / source.local_bounds().size().x, copy->name());
}

engine::Vector2 TexelsPerUnit(const engine::Sprite& sprite, engine::Vector3 localScale) {
  const engine::Vector3 bounds = sprite.local_bounds().size();
  // With scale 1, 200 texels over 2 units give 100 texels per unit; doubling the scale gives 200.
  return {localScale.x * static_cast<float>(sprite.texture()->width()) / bounds.x,
          localScale.y * static_cast<float>(sprite.texture()->height()) / bounds.y};
}

std::optional<Texel> TexelAt(const engine::Transform& space, engine::Vector2 worldPoint,
                             engine::Vector2 texelsPerUnit, const engine::Texture& texture) {
  const engine::Vector3 local = space.inverse_transform_point({worldPoint.x, worldPoint.y, 0.0F});
  // At 100 texels per unit, local 1.234 becomes 123.4 and then texel 123; 2.5 rounds to 2 and 3.5
  // to 4.
  const Texel texel{static_cast<int>(engine::text::round_half_even(local.x * texelsPerUnit.x)),
                    static_cast<int>(engine::text::round_half_even(local.y * texelsPerUnit.y))};
  // A result equal to the width or height is not a valid index; DrawDisc clips its box, so it
  // paints only the part inside.
  if (texel.x < 0 || texel.y < 0 || texel.x > texture.width() || texel.y > texture.height())
    return std::nullopt;
  return texel;
}

}  // namespace PaintSurface
