#include "engine/render/animatable_render_properties.hpp"

#include <cmath>

#include "engine/animator/animatable_properties.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_lookup.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

void register_render_animatable_properties() {
  auto& registry = AnimatableProperties::instance();
  registry.add_type<SpriteRenderer>("SpriteRenderer");
  registry.add_value<SpriteRenderer, Color>(
      "SpriteRenderer", "color", [](const SpriteRenderer& r) { return r.color; },
      [](SpriteRenderer& r, Color c) { r.color = c; });
  registry.add_value<SpriteRenderer, float>(
      "SpriteRenderer", "sortingOrder", [](const SpriteRenderer& r) { return static_cast<float>(r.sorting_order); },
      [](SpriteRenderer& r, float order) { r.sorting_order = static_cast<std::int32_t>(std::lround(order)); });
  registry.add_asset<SpriteRenderer, Sprite>(
      "SpriteRenderer", "sprite",
      [](AssetResolver& resolver, std::string_view path) { return sprite_lookup().find(resolver, path); },
      [](SpriteRenderer& r, std::shared_ptr<Sprite> sprite) { r.sprite = std::move(sprite); });

  registry.add_type<Camera>("Camera");
  registry.add_value<Camera, float>(
      "Camera", "orthographicSize", [](const Camera& c) { return c.orthographic_size; },
      [](Camera& c, float size) { c.orthographic_size = size; });
}

}  // namespace engine
