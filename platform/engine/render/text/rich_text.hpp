#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"

namespace engine::text {

// A stretch of text with one style. `color` is unset where no colour tag applies.
struct RichTextRun {
  std::string text;
  bool bold = false;
  std::optional<Color> color;
  friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// Splits markup into styled runs. Tags: <b>...</b> and <color=V>...</color>
// with V a colour name or #RRGGBB / #RRGGBBAA. A tag counts only when it is
// well formed and closed by its partner at the same nesting depth; every
// other tag, unknown or malformed, stays in the text literally. Adjacent
// runs never share a style.
std::vector<RichTextRun> parse_rich_text(std::string_view markup);

// A colour name (red, orange, green, yellow, white, black, blue and the other
// common web names; ASCII case ignored) or #RRGGBB / #RRGGBBAA.
std::optional<Color> parse_rich_text_color(std::string_view value);

}  // namespace engine::text
