#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/text/font_library.hpp"
#include "engine/resources/font_asset.hpp"
#include "placeholder_art/canvas.hpp"
#include "placeholder_art/description.hpp"

namespace placeholder_art {

// Paints text labels with one TrueType font through the engine's glyph
// rasteriser (kerning on; code points the font lacks get its missing-glyph box).
class LabelPainter {
 public:
  explicit LabelPainter(std::shared_ptr<const engine::FontAsset> font);

  // False when the font cannot be opened at the label's size.
  bool paint(Canvas& canvas, const Label& label, const Ink& ink) const;
  // The pen advance of the label's line at a font size; nothing when the font cannot be opened.
  std::optional<int> line_width(std::string_view text, int font_size) const;

 private:
  engine::render::TtfSession session_;  // first member: outlives every face
  std::shared_ptr<const engine::FontAsset> font_;
};

}  // namespace placeholder_art
