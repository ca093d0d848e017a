#pragma once

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace engine::ui {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. The mesh is rebuilt only when something
// it depends on changed (setters mark it dirty; a rect size change and a mesh
// modifier added, removed, enabled or disabled count),
// so a value written every frame unchanged costs nothing. Custom graphics
// subclass it and fill their own sub-meshes in populate_mesh.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void set_color(const Color& color);
  bool raycast_target = true;

  // Draw-time multiplier (selectable tints); never written into the colour.
  Color tint() const { return tint_; }
  void set_tint(const Color& tint) { tint_ = tint; }
  // Hidden graphics are neither drawn nor hit (a toggle's check mark when off).
  bool hidden() const { return hidden_; }
  void set_hidden(bool hidden) { hidden_ = hidden; }

  void set_dirty() { dirty_ = true; }
  // The mesh in local space, after the object's enabled mesh modifiers.
  const UiMesh& mesh();
  std::size_t rebuild_count() const { return rebuild_count_; }

  RectTransform* rect_transform() const;
  Canvas* canvas() const;

  void on_enable() override { set_dirty(); }

 protected:
  // Default: a rectangle over the rect in the colour.
  virtual void populate_mesh(UiMesh& mesh);
  // Custom graphics that animate return true to rebuild on every draw.
  virtual bool rebuilds_every_frame() const { return false; }
  Rect local_rect() const;

 private:
  // Identity of the object's enabled mesh modifiers, in component order.
  std::uint64_t modifiers_signature() const;

  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool hidden_ = false;
  bool dirty_ = true;
  Rect built_rect_;
  std::uint64_t built_modifiers_ = 0;
  UiMesh mesh_;
  std::size_t rebuild_count_ = 0;
};

// A quad over `rect` with the UVs of `uv` (min/max) in one colour.
void add_rect_quad(UiSubmesh& submesh, const Rect& rect, const Rect& uv, const Color& color);

}  // namespace engine::ui
