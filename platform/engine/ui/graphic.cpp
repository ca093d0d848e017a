/*
 * Builds and caches the geometry a canvas draws for one object. mesh() compares the dirty flag,
 * the current rect and a signature of the enabled mesh modifiers with what the last build used,
 * and returns the cached mesh when they all match. Otherwise populate_mesh() fills the cleared
 * mesh and the modifiers then change it in component order.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void Graphic::set_color(const Color& color) {
  if (color == color_) return;
  color_ = color;
  set_dirty();
}

RectTransform* Graphic::rect_transform() const { return rect_of(transform()); }

Canvas* Graphic::canvas() const { return object().get_component_in_parent<Canvas>(); }

Rect Graphic::local_rect() const {
  const RectTransform* rect = rect_transform();
  return rect ? rect->rect() : Rect{};
}

namespace {

MeshModifier* enabled_modifier(Component& component) {
  return component.enabled() ? dynamic_cast<MeshModifier*>(&component) : nullptr;
}

}  // namespace

// The +1 lets a modifier with instance id 0 count too, and multiplying before adding makes the
// order matter. Unsigned overflow simply wraps. With no enabled modifier the result is 0.
std::uint64_t Graphic::modifiers_signature() const {
  std::uint64_t signature = 0;
  for (const auto& component : object().components()) {
    if (enabled_modifier(*component)) signature = signature * 0x100000001b3ULL + component->instance_id() + 1;
  }
  return signature;
}

const UiMesh& Graphic::mesh() {
  const Rect rect = local_rect();
  const std::uint64_t modifiers = modifiers_signature();
  if (!dirty_ && rect == built_rect_ && modifiers == built_modifiers_ && !rebuilds_every_frame()) return mesh_;
  // Cleared before populate_mesh() runs, so a set_dirty() made during the build still causes
  // another one.
  dirty_ = false;
  built_rect_ = rect;
  built_modifiers_ = modifiers;
  ++rebuild_count_;
  mesh_.clear();
  populate_mesh(mesh_);
  for (const auto& component : object().components()) {
    if (MeshModifier* modifier = enabled_modifier(*component)) modifier->modify_mesh(mesh_);
  }
  return mesh_;
}

void Graphic::populate_mesh(UiMesh& mesh) { add_rect_quad(mesh.begin(nullptr), local_rect(), {0, 0, 1, 1}, color_); }

void add_rect_quad(UiSubmesh& submesh, const Rect& rect, const Rect& uv, const Color& color) {
  const Vector2 p0 = rect.min();
  const Vector2 p1 = rect.max();
  const Vector2 t0 = uv.min();
  const Vector2 t1 = uv.max();
  submesh.add_quad({{p0.x, p0.y, 0}, {t0.x, t0.y}, color}, {{p1.x, p0.y, 0}, {t1.x, t0.y}, color},
                   {{p1.x, p1.y, 0}, {t1.x, t1.y}, color}, {{p0.x, p1.y, 0}, {t0.x, t1.y}, color});
}

}  // namespace engine::ui
