/*
 * Keeps a clamped value and size and turns them into the handle's anchor span after each change
 * and each layout.
 */
#include "engine/ui/scrollbar.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void Scrollbar::set_value(float value) {
  const float before = value_;
  set_value_without_notify(value);
  if (value_ != before) on_value_changed_.invoke(value_);
}

void Scrollbar::set_value_without_notify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  place_handle();
}

void Scrollbar::set_size(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  place_handle();
}

void Scrollbar::place_handle() {
  RectTransform* handle = handle_rect.get();
  if (!handle) return;
  // The handle travels only the part of the track it leaves free: size 0.2 with value 1 spans 0.8
  // to 1.
  const float start = value_ * (1.0f - size_);
  anchor_span(*handle, direction, start, start + size_);
}

void Scrollbar::after_layout() {
  Selectable::after_layout();
  place_handle();
}

}  // namespace engine::ui
