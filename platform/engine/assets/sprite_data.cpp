/*
 * Builds sprites that cover a whole image and works out their bounds in world units.
 */
#include "engine/assets/sprite_data.hpp"

#include <utility>

namespace engine {

SpriteData SpriteData::whole_image(std::string name, std::shared_ptr<CpuImage> image) {
  SpriteData sprite;
  sprite.name = std::move(name);
  // The size must be read before `image` is moved from; a null image leaves the default rect.
  if (image) sprite.rect = {0.0f, 0.0f, static_cast<float>(image->width), static_cast<float>(image->height)};
  sprite.image = std::move(image);
  return sprite;
}

Bounds SpriteData::local_bounds() const {
  if (pixels_per_unit <= 0.0f) return {};
  const Vector2 size = rect.size() / pixels_per_unit;
  // For 200 x 100 pixels at 100 per unit and pivot (0, 0), size is (2, 1) and centre (1, 0.5).
  const Vector2 centre = Vector2::scale(Vector2(0.5f, 0.5f) - pivot, size);
  return Bounds::from_center_size(Vector3(centre), Vector3(size));
}

}  // namespace engine
