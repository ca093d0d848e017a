/*
 * Maps a span along a fill direction to anchors, stretched fully across the other axis.
 */
#include "engine/ui/fill_direction.hpp"

#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void anchor_span(RectTransform& rect, FillDirection direction, float from, float to) {
  const bool reversed = direction == FillDirection::RightToLeft || direction == FillDirection::TopToBottom;
  // Reversed directions measure from the far end: 0 to 0.25 right to left spans 0.75 to 1.
  const float lo = reversed ? 1.0f - to : from;
  const float hi = reversed ? 1.0f - from : to;
  const bool horizontal = direction == FillDirection::LeftToRight || direction == FillDirection::RightToLeft;
  rect.set_anchor_min(horizontal ? Vector2{lo, 0} : Vector2{0, lo});
  rect.set_anchor_max(horizontal ? Vector2{hi, 1} : Vector2{1, hi});
}

}  // namespace engine::ui
