/*
 * Places glyphs in two stages. LineBuilder first sets every line from x = 0, with the first
 * baseline at y = 0, and records line widths and where each line's glyphs end. layout_text() then
 * measures the block and shifts each line for anchor and alignment, which needs the widest line
 * and so cannot happen earlier. The glyphs point at textures of the library's atlases.
 */
#include "engine/render/text/text_layout.hpp"

#include <algorithm>

#include "engine/render/text/font_library.hpp"
#include "engine/render/text/rich_text.hpp"
#include "engine/text/utf8.hpp"

namespace engine {

namespace {

// Fraction of the block's width / height left of / above the anchor point.
float anchor_x(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
float anchor_y(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }
float alignment_fraction(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment)) * 0.5f; }

// Lays glyphs out line by line from the pen at the first baseline (y = 0).
class LineBuilder {
 public:
  // Keeps references to the library and the style, so both must outlive the builder.
  LineBuilder(FontLibrary& fonts, const TextStyle& style, int pixel_size, float line_height)
      : fonts_(fonts), style_(style), pixel_size_(pixel_size), line_height_(line_height) {}

  void add_run(std::string_view text, bool bold, const std::optional<Color>& color) {
    render::GlyphAtlas* atlas = fonts_.atlas(style_.font, pixel_size_, bold);
    // A run whose face cannot be opened is left out, line breaks included.
    if (!atlas) return;
    for (std::size_t pos = 0; pos < text.size();) {
      const auto decoded = text::decode_code_point(text, pos);
      pos += decoded.length;
      if (decoded.code_point == U'\n') {
        end_line();
        continue;
      }
      add_glyph(*atlas, decoded.code_point, bold, color);
    }
  }

  struct Lines {
    TextLayout layout;
    std::vector<std::size_t> glyph_ends;  // one past each line's last glyph
  };
  Lines finish() {
    // Closes the last line, so even empty text yields one line and layout_text() can take the
    // maximum and size() - 1.
    end_line();
    return {std::move(layout_), std::move(line_glyph_ends_)};
  }

 private:
  void add_glyph(render::GlyphAtlas& primary, char32_t code_point, bool bold, const std::optional<Color>& color) {
    const render::ResolvedGlyph resolved = fonts_.resolve(primary, code_point, pixel_size_, bold);
    // Kerning applies only between neighbours from the same face; end_line() clears the previous
    // atlas so that it never crosses a line break.
    if (resolved.atlas == previous_atlas_) pen_ += static_cast<float>(resolved.atlas->face().kerning(previous_, code_point));
    const render::AtlasGlyph& glyph = *resolved.glyph;
    if (glyph.texture) {
      // y points up, so each finished line lowers the baseline by one line height.
      const float y = -line_height_ * static_cast<float>(layout_.line_widths.size());
      layout_.glyphs.push_back({{pen_ + glyph.x, y + glyph.y},
                                {pen_ + glyph.x + glyph.width, y + glyph.y + glyph.height},
                                glyph.uv_min, glyph.uv_max, glyph.texture, color});
    }
    pen_ += glyph.advance;
    previous_ = code_point;
    previous_atlas_ = resolved.atlas;
  }

  void end_line() {
    line_glyph_ends_.push_back(layout_.glyphs.size());
    layout_.line_widths.push_back(pen_);
    pen_ = 0.0f;
    previous_atlas_ = nullptr;
  }

  FontLibrary& fonts_;
  const TextStyle& style_;
  int pixel_size_;
  float line_height_;
  TextLayout layout_;
  float pen_ = 0.0f;
  char32_t previous_ = 0;
  render::GlyphAtlas* previous_atlas_ = nullptr;
  std::vector<std::size_t> line_glyph_ends_;
};

}  // namespace

TextLayout layout_text(FontLibrary& fonts, std::string_view text, const TextStyle& style) {
  const int pixel_size = style.font_size > 0 ? style.font_size : kDefaultFontSize;
  // Line metrics come from the regular face, even for text that is all bold.
  render::GlyphAtlas* primary = fonts.atlas(style.font, pixel_size, false);
  if (!primary) return {};
  const render::FontFace& face = primary->face();
  const float line_height = static_cast<float>(face.line_height()) * style.line_spacing;
  LineBuilder builder(fonts, style, pixel_size, line_height);
  if (style.rich_text) {
    for (const auto& run : text::parse_rich_text(text)) builder.add_run(run.text, run.bold, run.color);
  } else {
    builder.add_run(text, false, std::nullopt);
  }
  auto [layout, line_ends] = builder.finish();
  layout.width = *std::max_element(layout.line_widths.begin(), layout.line_widths.end());
  // Three lines of height 20 with ascent 15 and descent -4 give 2 * 20 + 19 = 59.
  layout.height = line_height * static_cast<float>(layout.line_widths.size() - 1) +
                  static_cast<float>(face.ascent() - face.descent());
  const float origin_x = -anchor_x(style.anchor) * layout.width;
  // In that example, a vertical fraction of 0 puts the first baseline at -15 and the block's top
  // at 0; a fraction of 1 puts it at 44, so the last baseline is at 4 and the bottom at 0.
  const float origin_y = anchor_y(style.anchor) * layout.height - static_cast<float>(face.ascent());
  std::size_t first = 0;
  for (std::size_t line = 0; line < layout.line_widths.size(); ++line) {
    const float shift_x = origin_x + (layout.width - layout.line_widths[line]) * alignment_fraction(style.alignment);
    for (std::size_t i = first; i < line_ends[line]; ++i) {
      layout.glyphs[i].min += Vector2{shift_x, origin_y};
      layout.glyphs[i].max += Vector2{shift_x, origin_y};
    }
    first = line_ends[line];
  }
  // Uploads the glyphs this layout rasterized, so its textures are ready to draw.
  fonts.apply();
  return layout;
}

}  // namespace engine
