#pragma once

#include "engine/core/ref.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/ui/fill_direction.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

class RectTransform;

// A value in [min, max] (whole numbers optional) shown by a fill rect whose
// anchors end at the normalized value and a handle rect anchored there. Set
// by code; the value is clamped when set and notifies only on a change.
class Slider : public Selectable {
 public:
  Ref<RectTransform> fill_rect;
  Ref<RectTransform> handle_rect;
  FillDirection direction = FillDirection::LeftToRight;

  float min_value() const { return min_; }
  float max_value() const { return max_; }
  void set_range(float min, float max);
  bool whole_numbers() const { return whole_numbers_; }
  void set_whole_numbers(bool whole);

  float value() const { return value_; }
  void set_value(float value);
  void set_value_without_notify(float value);
  float normalized_value() const;
  void set_normalized_value(float normalized);
  EventBinding<float>& on_value_changed() { return on_value_changed_; }

  void after_layout() override;

 private:
  friend void register_ui_types();
  float clamped(float value) const;
  void place_rects();

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_numbers_ = false;
  float value_ = 0.0f;
  EventBinding<float> on_value_changed_;
};

}  // namespace engine::ui
