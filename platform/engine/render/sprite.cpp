/*
 * Builds sprites over a shared texture and derives their quad from the rect, pivot and pixels per
 * unit. Positions come from local_bounds(), texture coordinates from the rect and the texture's
 * size.
 */
#include "engine/render/sprite.hpp"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixels_per_unit, std::string name) {
  // The constructor is private, so std::make_shared could not call it.
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixels_per_unit_ = pixels_per_unit;
  sprite->set_name(std::move(name));
  return sprite;
}

std::shared_ptr<Sprite> Sprite::from_sprite_data(const SpriteData& data, std::shared_ptr<Texture> texture) {
  return create(std::move(texture), data.rect, data.pivot, data.pixels_per_unit, data.name);
}

Bounds Sprite::local_bounds() const {
  // Borrows SpriteData's formula through a temporary, so loaded data and sprites agree on bounds.
  return SpriteData{{}, nullptr, rect_, pivot_, pixels_per_unit_}.local_bounds();
}

Vector2 Sprite::local_min() const {
  const Bounds bounds = local_bounds();
  return {bounds.min().x, bounds.min().y};
}

Vector2 Sprite::local_max() const {
  const Bounds bounds = local_bounds();
  return {bounds.max().x, bounds.max().y};
}

Vector2 Sprite::uv_min() const {
  // Avoids dividing by zero; together with uv_max() it yields the full 0..1 range.
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0};
  return {rect_.x / texture_->width(), rect_.y / texture_->height()};
}

Vector2 Sprite::uv_max() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {1, 1};
  // A rect at x 32, 16 wide, in a 64-texel texture spans u 0.5 to 0.75.
  return {(rect_.x + rect_.width) / texture_->width(), (rect_.y + rect_.height) / texture_->height()};
}

}  // namespace engine
