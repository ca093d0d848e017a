#pragma once

#include <string>

#include "engine/math/rect.hpp"

namespace engine::ui::gui {

enum class GuiCallKind { Button, Toggle, Label, HorizontalSlider, BeginScrollView, EndScrollView };

// One overlay call of a frame as the caller made it: the rect in GUI pixels
// (origin top left), the text, the value passed in and the result returned
// (clicked and on as 0/1, the slider value, the scroll view's vertical scroll).
struct GuiCall {
  GuiCallKind kind = GuiCallKind::Label;
  Rect rect;
  std::string text;
  float value = 0.0f;
  float result = 0.0f;
};

}  // namespace engine::ui::gui
