#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/resources/font_asset.hpp"

namespace engine {

class FontLibrary;
class Texture;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class TextAlignment { Left, Center, Right };

// The font pixel size used when a size of 0 (or less) is asked for.
inline constexpr int kDefaultFontSize = 16;

struct TextStyle {
  std::shared_ptr<FontAsset> font;  // null: the built-in font
  int font_size = 0;                // pixels; <= 0 gives kDefaultFontSize
  float line_spacing = 1.0f;        // times the font's line height
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  bool rich_text = true;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One glyph quad in font pixels (x right, y up) relative to the anchor point.
struct PlacedGlyph {
  Vector2 min;
  Vector2 max;
  Vector2 uv_min;
  Vector2 uv_max;
  Texture* texture = nullptr;
  std::optional<Color> color;  // from a colour tag
};

// Lines break at '\n'. Each line is aligned inside the block (the widest
// line's advance); the anchor picks the block's point that sits at the
// origin: upper = top of the first line's ascent, lower = bottom of the last
// line's descent. Spaces advance by the font's space width.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> line_widths;  // pen advance per line, kerning included
  float width = 0.0f;
  float height = 0.0f;
};

TextLayout layout_text(FontLibrary& fonts, std::string_view text, const TextStyle& style);

}  // namespace engine
