/*
 * Turns rects and text into coloured quads in the batch builder. A fill opens a submesh of its
 * own, while text opens one per run of glyphs that share a texture, so shapes go into the batch in
 * call order.
 */
#include "sdk/overlay/overlay_painter.hpp"

#include "engine/render/texture.hpp"

namespace engine::sdk {
namespace {

void add_quad(render::BatchBuilder& builder, Vector2 min, Vector2 max, Vector2 uv_min, Vector2 uv_max,
              Color32 color) {
  builder.add_quad({{min.x, min.y, 0}, uv_min, color}, {{max.x, min.y, 0}, {uv_max.x, uv_min.y}, color},
                   {{max.x, max.y, 0}, uv_max, color}, {{min.x, max.y, 0}, {uv_min.x, uv_max.y}, color});
}

}  // namespace

void OverlayPainter::fill(const Rect& rect, Color color) {
  builder_.begin_submesh({});
  add_quad(builder_, rect.min(), rect.max(), {0, 0}, {1, 1}, Texture::to_color32(color));
}

// The side bars lie between the top and bottom ones, so a translucent colour isn't blended twice
// at the corners. For a 100 by 50 rect and thickness 5 they are 40 high; the thickness must stay
// within half the height, or that goes negative.
void OverlayPainter::outline(const Rect& rect, float thickness, Color color) {
  const float inner_height = rect.height - 2 * thickness;
  fill({rect.x, rect.y, rect.width, thickness}, color);
  fill({rect.x, rect.max().y - thickness, rect.width, thickness}, color);
  fill({rect.x, rect.y + thickness, thickness, inner_height}, color);
  fill({rect.max().x - thickness, rect.y + thickness, thickness, inner_height}, color);
}

void OverlayPainter::text(std::string_view text, Vector2 point, TextAnchor anchor, int pixel_size, Color color) {
  TextStyle style;
  style.font_size = pixel_size;
  style.anchor = anchor;
  style.alignment = TextAlignment::Center;
  style.rich_text = false;
  const TextLayout layout = layout_text(fonts_, text, style);
  const Color32 colour = Texture::to_color32(color);
  Texture* current = nullptr;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    const PlacedGlyph& glyph = layout.glyphs[i];
    // The first glyph opens a submesh even if its texture is null, which equals the initial
    // current; empty text opens none.
    if (i == 0 || glyph.texture != current) {
      current = glyph.texture;
      render::Surface surface;
      surface.texture = current;
      builder_.begin_submesh(surface);
    }
    add_quad(builder_, point + glyph.min, point + glyph.max, glyph.uv_min, glyph.uv_max, colour);
  }
}

}  // namespace engine::sdk
