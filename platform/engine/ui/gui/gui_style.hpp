#pragma once

#include "engine/math/color.hpp"
#include "engine/render/text/text_layout.hpp"

namespace engine::ui::gui {

// How an overlay control draws its box and text.
struct GuiStyle {
  int font_size = 14;
  Color text_color = Color::white();
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool word_wrap = false;
  bool borderless = false;  // no box behind the text
  Color box_color{0.25f, 0.25f, 0.25f, 0.85f};

  // Labels: upper left, wrapped, no box.
  static GuiStyle label() { return {.alignment = TextAnchor::UpperLeft, .word_wrap = true, .borderless = true}; }
};

}  // namespace engine::ui::gui
