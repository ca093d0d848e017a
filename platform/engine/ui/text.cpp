/*
 * Turns a string and its settings into textured quads: each mesh build redoes the layout for the
 * current rect and root canvas scale, and layout() asks for the mesh before returning the stored
 * result.
 */
#include "engine/ui/text.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/text/font_library.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

void Text::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  set_dirty();
}

const UiTextLayout& Text::layout() {
  mesh();
  return layout_;
}

void Text::populate_mesh(UiMesh& mesh) {
  UiTextSettings settings = settings_;
  if (Canvas* owner = canvas()) settings.scale_factor = owner->root_canvas().scale_factor();
  layout_ = layout_ui_text(object().engine().module_state<FontLibrary>(), text_, settings, local_rect());
  UiSubmesh* submesh = nullptr;
  for (const PlacedGlyph& glyph : layout_.layout.glyphs) {
    // A new sub-mesh starts whenever the texture differs from the previous glyph's, which keeps
    // the glyphs in layout order.
    if (!submesh || submesh->texture != glyph.texture) submesh = &mesh.begin(glyph.texture);
    add_rect_quad(*submesh, Rect::from_min_max(glyph.min, glyph.max), Rect::from_min_max(glyph.uv_min, glyph.uv_max),
                  glyph.color.value_or(color()));
  }
}

}  // namespace engine::ui
