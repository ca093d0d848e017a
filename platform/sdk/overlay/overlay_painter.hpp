#pragma once

#include <string_view>

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/batch_builder.hpp"
#include "engine/render/text/text_layout.hpp"

namespace engine {
class FontLibrary;
}

namespace engine::sdk {

// Flat placeholder drawing in screen pixels (origin bottom left) into one
// batch builder: filled rects, rect outlines and built-in-font text.
class OverlayPainter {
 public:
  OverlayPainter(FontLibrary& fonts, render::BatchBuilder& builder) : fonts_(fonts), builder_(builder) {}

  void fill(const Rect& rect, Color color);
  // A border of the given thickness inside the rect.
  void outline(const Rect& rect, float thickness, Color color);
  // The text's anchor point (of its block) at `point`; lines centred.
  void text(std::string_view text, Vector2 point, TextAnchor anchor, int pixel_size, Color color);

 private:
  FontLibrary& fonts_;
  render::BatchBuilder& builder_;
};

}  // namespace engine::sdk
