#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/rect.hpp"
#include "engine/render/text/text_layout.hpp"

namespace engine::ui {

// How a UI text fills its rect.
struct UiTextSettings {
  std::shared_ptr<FontAsset> font;  // null: the built-in font
  int font_size = 14;
  bool bold = false;
  float line_spacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool rich_text = true;
  bool wrap = true;      // horizontal overflow: wrap, else overflow
  bool truncate = true;  // vertical overflow: drop lines that do not fit whole
  bool best_fit = false;
  int best_fit_min = 10;
  int best_fit_max = 40;
  float scale_factor = 1.0f;  // glyphs rasterize at size x scale factor
};

// Glyphs placed in the rect's local space (canvas units) and the size used.
struct UiTextLayout {
  TextLayout layout;
  int font_size = 0;
  std::size_t line_count = 0;
};

// Lines break at "\n" and at spaces; a word longer than the width breaks
// between characters. Best fit takes the largest whole size between min and
// max at which every line fits the rect, else min.
UiTextLayout layout_ui_text(FontLibrary& fonts, std::string_view text, const UiTextSettings& settings, const Rect& rect);

}  // namespace engine::ui
