#pragma once

#include "engine/core/ref.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/ui/fill_direction.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

class RectTransform;

// The position (value 0..1) and visible share (size 0..1) of a scroll view's
// content along one axis, shown by the handle rect's anchors. A linked
// scroll view writes both; a value set by code scrolls the view.
class Scrollbar : public Selectable {
 public:
  Ref<RectTransform> handle_rect;
  FillDirection direction = FillDirection::LeftToRight;

  float value() const { return value_; }
  void set_value(float value);  // clamped; notifies only on a change
  void set_value_without_notify(float value);
  float size() const { return size_; }
  void set_size(float size);
  EventBinding<float>& on_value_changed() { return on_value_changed_; }

  void after_layout() override;

 private:
  friend void register_ui_types();
  void place_handle();

  float value_ = 0.0f;
  float size_ = 0.2f;
  EventBinding<float> on_value_changed_;
};

}  // namespace engine::ui
