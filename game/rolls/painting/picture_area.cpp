/*
 * Computes the world rectangle that maps a brush position to pixels: a 2 x 1 collider at scale 3
 * under a parent of scale 2 covers 12 x 6.
 */
#include "game/rolls/painting/picture_area.hpp"

namespace PixelReveal {

PictureArea AreaOf(engine::Vector2 colliderSize, const engine::Transform& transform, engine::Vector3 centre) {
  engine::Vector3 scale = transform.local_scale();
  // Scales of ancestors above the direct parent are not taken in.
  if (const engine::Transform* parent = transform.parent()) {
    scale.x *= parent->local_scale().x;
    scale.y *= parent->local_scale().y;
  }
  const float width = colliderSize.x * scale.x;
  const float height = colliderSize.y * scale.y;
  return {.width = width,
          .height = height,
          .left = centre.x - width / 2,
          .right = centre.x + width / 2,
          .top = centre.y + height / 2,
          .bot = centre.y - height / 2};
}

}  // namespace PixelReveal
