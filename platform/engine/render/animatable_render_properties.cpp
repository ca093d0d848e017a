/*
 * Fills the shared registry of animatable properties with those of the render components, each
 * tied to a type name, a property name and lambdas that reach the component's field. One function
 * per component adds the type first and then its properties. The names are string literals
 * separate from the C++ members, so renaming a field such as flip_x leaves the registered flipX as
 * it is.
 */
#include "engine/render/animatable_render_properties.hpp"

#include <cmath>

#include "engine/animator/animatable_properties.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_lookup.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text/text_mesh.hpp"

namespace engine {

namespace {

void register_sprite_renderer(AnimatableProperties& registry) {
  registry.add_type<SpriteRenderer>("SpriteRenderer");
  registry.add_value<SpriteRenderer, Color>(
      "SpriteRenderer", "color", [](const SpriteRenderer& r) { return r.color; },
      [](SpriteRenderer& r, Color c) { r.color = c; });
  // The property is registered as a float, so the integer order is converted both ways. lround
  // picks the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3, while a plain
  // cast would turn 2.99 into 2.
  registry.add_value<SpriteRenderer, float>(
      "SpriteRenderer", "sortingOrder", [](const SpriteRenderer& r) { return static_cast<float>(r.sorting_order); },
      [](SpriteRenderer& r, float order) { r.sorting_order = static_cast<std::int32_t>(std::lround(order)); });
  // The flips are registered with a setter alone; no getter is passed.
  registry.add_bool<SpriteRenderer>("SpriteRenderer", "flipX", [](SpriteRenderer& r, bool flip) { r.flip_x = flip; });
  registry.add_bool<SpriteRenderer>("SpriteRenderer", "flipY", [](SpriteRenderer& r, bool flip) { r.flip_y = flip; });
  // Works in two steps: the first lambda finds the sprite for a path, the second hands it to the
  // renderer, which then shares its ownership.
  registry.add_asset<SpriteRenderer, Sprite>(
      "SpriteRenderer", "sprite",
      [](AssetResolver& resolver, std::string_view path) { return sprite_lookup().find(resolver, path); },
      [](SpriteRenderer& r, std::shared_ptr<Sprite> sprite) { r.sprite = std::move(sprite); });
}

void register_camera(AnimatableProperties& registry) {
  registry.add_type<Camera>("Camera");
  registry.add_value<Camera, float>(
      "Camera", "orthographicSize", [](const Camera& c) { return c.orthographic_size; },
      [](Camera& c, float size) { c.orthographic_size = size; });
  registry.add_value<Camera, Color>(
      "Camera", "backgroundColor", [](const Camera& c) { return c.background_color; },
      [](Camera& c, Color colour) { c.background_color = colour; });
}

void register_text_mesh(AnimatableProperties& registry) {
  registry.add_type<TextMesh>("TextMesh");
  registry.add_value<TextMesh, Color>(
      "TextMesh", "color", [](const TextMesh& t) { return t.color; }, [](TextMesh& t, Color c) { t.color = c; });
  // The text is copied into the component, so it does not depend on the source string afterwards.
  registry.add_text<TextMesh>("TextMesh", "text", [](TextMesh& t, const std::string& text) { t.text = text; });
}

void register_line_renderer(AnimatableProperties& registry) {
  registry.add_type<LineRenderer>("LineRenderer");
  registry.add_value<LineRenderer, Color>(
      "LineRenderer", "startColor", [](const LineRenderer& l) { return l.start_color; },
      [](LineRenderer& l, Color c) { l.start_color = c; });
  // Each end of the line is its own property, so one can change while the other stays.
  registry.add_value<LineRenderer, Color>(
      "LineRenderer", "endColor", [](const LineRenderer& l) { return l.end_color; },
      [](LineRenderer& l, Color c) { l.end_color = c; });
}

}  // namespace

// Nothing above registers itself; a component type becomes known only through this call, so a new
// type needs its function added here.
void register_render_animatable_properties() {
  auto& registry = AnimatableProperties::instance();
  register_sprite_renderer(registry);
  register_camera(registry);
  register_text_mesh(registry);
  register_line_renderer(registry);
}

}  // namespace engine
