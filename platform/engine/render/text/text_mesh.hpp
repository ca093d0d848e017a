#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text/text_layout.hpp"

namespace engine {

// World-space text: the laid-out glyphs scaled to world units (character size
// / 10 per font pixel) in the object's x/y plane, through its world matrix.
// Colour tags replace `color` for their glyphs.
class TextMesh : public Renderer {
 public:
  std::string text;
  std::shared_ptr<FontAsset> font;  // null: the built-in font
  int font_size = 0;                // rasterization pixels; 0 gives kDefaultFontSize
  float character_size = 1.0f;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  float line_spacing = 1.0f;
  Color color = Color::white();
  bool rich_text = true;

  // The layout of the current text and style (in font pixels), redone when they change.
  const TextLayout& layout() const;
  // World units per font pixel.
  float pixel_scale() const { return character_size / 10.0f; }

  Bounds bounds() const override;
  bool has_content() const override { return !layout().glyphs.empty(); }
  const char* kind() const override { return "text"; }
  void build(render::BatchBuilder& builder) const override;

 private:
  TextStyle style() const;
  // The glyph corners in world space, four per glyph.
  std::span<const Vector3> corners() const;

  mutable std::optional<std::pair<std::string, TextStyle>> laid_out_;
  mutable TextLayout layout_;
  mutable std::vector<Vector3> corners_;
};

}  // namespace engine
