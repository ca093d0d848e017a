/*
 * Fits a value to its range, notifies listeners on a change and lays out the fill and handle from
 * the normalized value.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

float Slider::clamped(float value) const {
  // The bounds are sorted because std::clamp is undefined when the low one exceeds the high one,
  // as in a range from 10 to 0.
  const float inside = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  return whole_numbers_ ? std::round(inside) : inside;
}

void Slider::set_range(float min, float max) {
  min_ = min;
  max_ = max;
  // Fits the current value to the new range: 8 under 0 to 5 becomes 5, and listeners are told.
  set_value(value_);
}

void Slider::set_whole_numbers(bool whole) {
  whole_numbers_ = whole;
  set_value(value_);
}

void Slider::set_value(float value) {
  const float before = value_;
  set_value_without_notify(value);
  if (value_ != before) on_value_changed_.invoke(value_);
}

void Slider::set_value_without_notify(float value) {
  value_ = clamped(value);
  place_rects();
}

// An empty range gives 0 instead of dividing by zero. In a reversed range from 10 to 0, value 3
// gives 0.7.
float Slider::normalized_value() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void Slider::set_normalized_value(float normalized) { set_value(min_ + (max_ - min_) * normalized); }

void Slider::place_rects() {
  const float at = normalized_value();
  if (RectTransform* fill = fill_rect.get()) anchor_span(*fill, direction, 0.0f, at);
  if (RectTransform* handle = handle_rect.get()) anchor_span(*handle, direction, at, at);
}

void Slider::after_layout() {
  Selectable::after_layout();
  place_rects();
}

}  // namespace engine::ui
