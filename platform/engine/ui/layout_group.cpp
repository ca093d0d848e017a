/*
 * Places the active children of a group one after another along a main axis and aligns them on the
 * cross axis. One routine serves rows and columns by addressing vectors through an axis index, 0
 * for x and 1 for y. Each layout records the settings and own rect it used, and needs_layout
 * compares against that record; the children are not part of it.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {

float component(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
Vector2 with(Vector2 v, int axis, float value) { return axis == 0 ? Vector2{value, v.y} : Vector2{v.x, value}; }

}  // namespace

LayoutGroup::Inputs LayoutGroup::inputs() const {
  const RectTransform* self = rect_of(transform());
  const Rect own = self ? self->rect() : Rect{};
  const auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
  return {padding.left,
          padding.right,
          padding.top,
          padding.bottom,
          spacing,
          static_cast<float>(child_alignment),
          flag(control_child_width),
          flag(control_child_height),
          flag(force_expand_width),
          flag(force_expand_height),
          own.x,
          own.y,
          own.width,
          own.height};
}

void LayoutGroup::apply_layout() {
  // Recorded before the early returns, so a group with no rect or no children does not keep asking
  // for a layout.
  applied_ = inputs();
  RectTransform* self = rect_of(transform());
  if (!self) return;
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    RectTransform* rect = rect_of(*child);
    if (rect && child->object().active_self()) children.push_back(rect);
  }
  if (children.empty()) return;
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const Rect own = self->rect();
  const Vector2 size = own.size();
  // Lengths measured from the left and from the top.
  const Vector2 start{padding.left, padding.top};
  const Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
  const bool control[2] = {control_child_width, control_child_height};
  const bool expand[2] = {force_expand_width, force_expand_height};
  const float count = static_cast<float>(children.size());
  // With an inner width of 300, three children and spacing 15, each share is (300 - 30) / 3 = 90.
  const float share = (component(inner, main) - spacing * (count - 1)) / count;
  std::vector<Vector2> sizes;
  float used = spacing * (count - 1);
  for (RectTransform* child : children) {
    // All sizes are gathered before any child is moved, because the first position depends on
    // their total.
    Vector2 child_size = child->rect_in(own).size();
    if (control[main] && expand[main]) child_size = with(child_size, main, share);
    if (control[cross] && expand[cross]) child_size = with(child_size, cross, component(inner, cross));
    used += component(child_size, main);
    sizes.push_back(child_size);
  }
  const float align[2] = {static_cast<float>(static_cast<int>(child_alignment) % 3) * 0.5f,
                          static_cast<float>(static_cast<int>(child_alignment) / 3) * 0.5f};
  // The unused length is split by the alignment. Two children of 50 with spacing 15 use 115 of
  // 300, so centring adds 92.5 to the leading padding.
  float along = component(start, main) + (component(inner, main) - used) * align[main];
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const Vector2 child_size = sizes[i];
    const float across = component(start, cross) + (component(inner, cross) - component(child_size, cross)) * align[cross];
    const Vector2 from_top_left = main == 0 ? Vector2{along, across} : Vector2{across, along};
    // Both anchors sit on the group's upper-left corner, so positions are offsets from there.
    child.set_anchor_min({0, 1});
    child.set_anchor_max({0, 1});
    child.set_size_delta(child_size);
    const Vector2 pivot = child.pivot();
    // The position is that of the pivot, and y points up while the lengths run down. A 90 by 40
    // child at (10, 5) from the top left with a centred pivot goes to (55, -25).
    child.set_anchored_position_in(own, {from_top_left.x + pivot.x * child_size.x,
                                       -from_top_left.y - (1.0f - pivot.y) * child_size.y});
    along += component(child_size, main) + spacing;
  }
}

}  // namespace engine::ui
