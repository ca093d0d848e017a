#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/rect.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine::ui {

class RectTransform;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };
enum class ScrollbarVisibility { Permanent, AutoHide };

// Moves a content rect inside a viewport rect (default: its own) by drags
// (pointer delta in canvas units), the wheel, inertia and linked scrollbars.
// Positions are normalized per axis (vertical 0 = bottom, 1 = top); on an
// axis where the content fits, reading gives 0 and setting does nothing.
// Elastic and inertia run in the canvas update on unscaled time; a disabled
// scroll view ignores drags and the wheel and stops.
class ScrollView : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public CanvasUpdateFollower {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movement_type = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float deceleration_rate = 0.135f;  // velocity kept per second
  float scroll_sensitivity = 1.0f;   // canvas units per wheel step
  Ref<Scrollbar> horizontal_scrollbar;
  Ref<Scrollbar> vertical_scrollbar;
  ScrollbarVisibility horizontal_scrollbar_visibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility vertical_scrollbar_visibility = ScrollbarVisibility::Permanent;

  Vector2 normalized_position() const { return {normalized(0), normalized(1)}; }
  void set_normalized_position(Vector2 position);
  float horizontal_normalized_position() const { return normalized(0); }
  void set_horizontal_normalized_position(float value) { set_normalized(0, value); }
  float vertical_normalized_position() const { return normalized(1); }
  void set_vertical_normalized_position(float value) { set_normalized(1, value); }
  Vector2 velocity() const { return velocity_; }
  void stop_movement() { velocity_ = Vector2::zero(); }
  bool is_dragging() const { return dragging_; }
  float viewport_width() const { return view_rect().width; }

  void on_begin_drag(PointerEventData& data) override;
  void on_drag(PointerEventData& data) override;
  void on_end_drag(PointerEventData& data) override;
  void on_scroll(PointerEventData& data) override;
  void after_layout() override;
  void on_disable() override;

 private:
  friend void register_ui_types();
  RectTransform* view() const;
  Rect view_rect() const;
  // The content's bounds in the viewport's local space.
  Rect content_bounds() const;
  float normalized(int axis) const;
  void set_normalized(int axis, float value);
  // Moves the content by a viewport-space offset on the enabled axes.
  void move_content(Vector2 offset);
  // How far the content must move to be in bounds.
  Vector2 out_of_bounds() const;
  std::optional<Vector2> viewport_point(Vector2 screen) const;
  void sync_scrollbar(const Ref<Scrollbar>& bar, int axis, ScrollbarVisibility visibility);

  Vector2 velocity_;
  bool dragging_ = false;
  Ref<Scrollbar> linked_[2];
};

}  // namespace engine::ui
