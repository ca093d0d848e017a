/*
 * Scrolls a content rect by measuring it in the viewport's local space and moving it by offsets in
 * that space. Drags, the wheel and scrollbar listeners all end in move_content, which applies the
 * axis locks and converts the offset for the content's parent. Drags also build up a velocity.
 * after_layout then pulls stray content back, runs the inertia and finally copies the resulting
 * position and visible share to the scrollbars.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"

namespace engine::ui {

namespace {

float& at(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollView::view() const {
  if (RectTransform* own = viewport.get()) return own;
  return rect_of(transform());
}

Rect ScrollView::view_rect() const {
  const RectTransform* rect = view();
  return rect ? rect->rect() : Rect{};
}

Rect ScrollView::content_bounds() const {
  const RectTransform* inner = content.get();
  const RectTransform* outer = view();
  if (!inner || !outer) return {};
  Vector2 min{INFINITY, INFINITY};
  Vector2 max{-INFINITY, -INFINITY};
  // Going through world space takes in scale and rotation between the two rects; the result is the
  // axis-aligned box around the four converted corners.
  for (const Vector3& corner : inner->world_corners()) {
    const Vector3 local = outer->inverse_transform_point(corner);
    min = Vector2::min(min, {local.x, local.y});
    max = Vector2::max(max, {local.x, local.y});
  }
  return Rect::from_min_max(min, max);
}

float ScrollView::normalized(int axis) const {
  const Rect bounds = content_bounds();
  const Rect shown = view_rect();
  const float range = at(bounds.size(), axis) - at(shown.size(), axis);
  if (range <= 0.0f) return 0.0f;
  // With a view from 0 to 100 and content from -200 to 100, the range is 200 and the result is 1,
  // the top. Content pulled past an edge reads below 0 or above 1.
  return (at(shown.min(), axis) - at(bounds.min(), axis)) / range;
}

void ScrollView::set_normalized(int axis, float value) {
  const Rect bounds = content_bounds();
  const Rect shown = view_rect();
  const float range = at(bounds.size(), axis) - at(shown.size(), axis);
  if (range <= 0.0f) return;
  Vector2 offset;
  // Finds where the content's low edge belongs and moves by the difference: for that view and
  // content, value 0.5 wants the edge at -100, an offset of 100.
  at(offset, axis) = at(shown.min(), axis) - value * range - at(bounds.min(), axis);
  move_content(offset);
}

void ScrollView::set_normalized_position(Vector2 position) {
  set_normalized(0, position.x);
  set_normalized(1, position.y);
}

void ScrollView::move_content(Vector2 offset) {
  RectTransform* inner = content.get();
  const RectTransform* outer = view();
  if (!inner || !outer) return;
  if (!horizontal) offset.x = 0;
  if (!vertical) offset.y = 0;
  if (offset == Vector2::zero()) return;
  // Converted as a vector, so scale and rotation count but the origins do not.
  Vector3 moved = outer->transform_vector({offset.x, offset.y, 0});
  if (const Transform* parent = inner->parent()) moved = parent->inverse_transform_vector(moved);
  inner->set_anchored_position(inner->anchored_position() + Vector2{moved.x, moved.y});
}

Vector2 ScrollView::out_of_bounds() const {
  const Rect bounds = content_bounds();
  const Rect shown = view_rect();
  Vector2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = at(bounds.min(), axis);
    const float hi = at(bounds.max(), axis);
    const float view_lo = at(shown.min(), axis);
    const float view_hi = at(shown.max(), axis);
    if (hi - lo <= view_hi - view_lo) {
      // Fitting content rests at the start: the left, or the top.
      at(offset, axis) = axis == 0 ? view_lo - lo : view_hi - hi;
    } else if (lo > view_lo) {
      // Content larger than the view may not leave a gap: in a view from 0 to 100, content from 20
      // to 320 needs -20 and content from -250 to 50 needs 50.
      at(offset, axis) = view_lo - lo;
    } else if (hi < view_hi) {
      at(offset, axis) = view_hi - hi;
    }
  }
  return offset;
}

std::optional<Vector2> ScrollView::viewport_point(Vector2 screen) const {
  const RectTransform* outer = view();
  Canvas* canvas = object().get_component_in_parent<Canvas>();
  if (!outer || !canvas) return std::nullopt;
  const Ray ray = canvas->root_canvas().screen_ray(screen);
  const Vector3 normal = outer->forward();
  const float facing = Vector3::dot(normal, ray.direction());
  // A ray parallel to the viewport's plane never meets it, and the division below would blow up.
  if (std::abs(facing) < 1e-6f) return std::nullopt;
  const Vector3 hit = ray.get_point(Vector3::dot(outer->position() - ray.origin(), normal) / facing);
  const Vector3 local = outer->inverse_transform_point(hit);
  return Vector2{local.x, local.y};
}

void ScrollView::on_begin_drag(PointerEventData& /*data*/) {
  dragging_ = true;
  velocity_ = Vector2::zero();
}

void ScrollView::on_drag(PointerEventData& data) {
  const auto now = viewport_point(data.position);
  // Both points are projected onto the viewport, so the offset is in its units rather than in
  // screen pixels.
  const auto before = viewport_point(data.position - data.delta);
  if (!now || !before) return;
  const Vector2 offset = *now - *before;
  move_content(offset);
  if (movement_type == MovementType::Clamped) move_content(out_of_bounds());
  const float dt = object().engine().time().unscaled_delta_time();
  // Averages with the previous velocity to smooth uneven frames: 8 units in 0.016 s is 500 per
  // second, which from rest gives 250.
  if (dt > 0.0f) velocity_ = Vector2::lerp(velocity_, offset / dt, 0.5f);
}

void ScrollView::on_end_drag(PointerEventData& /*data*/) {
  dragging_ = false;
  if (!inertia) velocity_ = Vector2::zero();
}

void ScrollView::on_scroll(PointerEventData& data) {
  // A positive wheel step moves the content down, bringing what lies above into view.
  move_content({0, -data.scroll_delta * scroll_sensitivity});
  if (movement_type != MovementType::Unrestricted) move_content(out_of_bounds());
}

void ScrollView::on_disable() {
  dragging_ = false;
  velocity_ = Vector2::zero();
}

void ScrollView::after_layout() {
  const float dt = object().engine().time().unscaled_delta_time();
  // While a drag is held the pointer alone places the content; a spring or inertia would pull
  // against it.
  if (!dragging_ && dt > 0.0f) {
    Vector2 offset = movement_type == MovementType::Unrestricted ? Vector2::zero() : out_of_bounds();
    for (int axis = 0; axis < 2; ++axis) {
      // Inertia must not push against the correction on an axis that is out of bounds.
      if (at(offset, axis) != 0.0f) at(velocity_, axis) = 0.0f;
    }
    if (movement_type == MovementType::Elastic && offset.magnitude() > 0.01f) {
      // Covers a share of the gap per frame: 0.02 s at elasticity 0.1 closes 20 percent. The cap
      // stops a long frame from overshooting, and the floor avoids dividing by zero.
      offset = offset * std::min(1.0f, dt / std::max(elasticity, 1e-3f));
    }
    move_content(offset);
    if (inertia && velocity_ != Vector2::zero()) {
      // The power makes the decay independent of frame rate: two steps of half a second keep the
      // same 0.135 as one of a second. It never reaches zero by itself, hence the cutoff below.
      velocity_ = velocity_ * std::pow(deceleration_rate, dt);
      if (velocity_.magnitude() < 1.0f) velocity_ = Vector2::zero();
      move_content(velocity_ * dt);
    }
  }
  sync_scrollbar(horizontal_scrollbar, 0, horizontal_scrollbar_visibility);
  sync_scrollbar(vertical_scrollbar, 1, vertical_scrollbar_visibility);
}

void ScrollView::sync_scrollbar(const Ref<Scrollbar>& bar, int axis, ScrollbarVisibility visibility) {
  Scrollbar* scrollbar = bar.get();
  if (!scrollbar) return;
  // This runs on every canvas update, so the link is remembered to avoid adding the same listener
  // again.
  if (linked_[axis].get() != scrollbar) {
    linked_[axis] = bar;
    const Ref<ScrollView> self = ref_as<ScrollView>();
    scrollbar->on_value_changed().add_listener([self, axis](float value) {
      if (ScrollView* owner = self.get()) owner->set_normalized(axis, value);
    });
  }
  const float shown = at(view_rect().size(), axis);
  const float whole = at(content_bounds().size(), axis);
  if (visibility == ScrollbarVisibility::AutoHide) scrollbar->object().set_active(whole > shown);
  scrollbar->set_size(whole > 0.0f ? std::min(1.0f, shown / whole) : 1.0f);
  // Notifying would call set_normalized through the listener. An elastic overshoot of 1.1, clamped
  // to 1 by the scrollbar, would then snap back at once.
  scrollbar->set_value_without_notify(normalized(axis));
}

}  // namespace engine::ui
