#pragma once

#include "engine/core/component.hpp"

namespace engine::ui {

// Clips the drawing and hit testing of its object's descendants to its rect
// (in screen space; nested masks intersect). The mask's own graphic is drawn
// only when show_mask_graphic is set.
class UiMask : public Component {
 public:
  bool show_mask_graphic = true;
};

}  // namespace engine::ui
