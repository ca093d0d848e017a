#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"

namespace engine::ui {

// The transform of a UI object: a rectangle placed against its parent's rect
// by anchors (normalized points of the parent rect), a pivot (normalized point
// of its own rect), an anchored position and a size delta. A parent without a
// rect transform counts as a zero-size rect at its origin.
//
// The local position stays the stored pose: the anchored position is read as
// the local position minus the pivot's anchor reference, so writing the local
// or world position (tweens, drags) moves the anchored position with it. Every
// setter keeps the anchored positions of the children whose parent rect it
// changes, so rect math is always current.
class RectTransform : public Transform {
 public:
  Vector2 anchor_min() const { return anchor_min_; }
  Vector2 anchor_max() const { return anchor_max_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 size_delta() const { return size_delta_; }
  Vector2 anchored_position() const;
  // Each keeps the anchored position, so an anchor or pivot change moves the rect.
  void set_anchor_min(Vector2 anchor);
  void set_anchor_max(Vector2 anchor);
  void set_pivot(Vector2 pivot);
  void set_size_delta(Vector2 size_delta);
  void set_anchored_position(Vector2 position);
  // The same given the parent's rect, for walks that have it at hand.
  void set_anchored_position_in(const Rect& parent, Vector2 position);

  // Edges relative to the anchors; setting one keeps the other.
  Vector2 offset_min() const { return anchored_position() - Vector2::scale(size_delta_, pivot_); }
  Vector2 offset_max() const { return anchored_position() + Vector2::scale(size_delta_, Vector2::one() - pivot_); }
  void set_offset_min(Vector2 offset);
  void set_offset_max(Vector2 offset);

  Vector2 size() const;
  // Own rect in local space: (-pivot x size, size).
  Rect rect() const { return rect_in(parent_rect()); }
  // Own rect given the parent's rect (walks that visit parents first pass it down).
  Rect rect_in(const Rect& parent) const;
  // Corners in world space: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> world_corners() const;

  // Size seen by the last canvas update (for dimension-changed callbacks).
  const std::optional<Vector2>& recorded_size() const { return recorded_size_; }
  void record_size(Vector2 size) { recorded_size_ = size; }

 private:
  Rect parent_rect() const;
  // Local point of the parent the pivot sits at when the anchored position is 0.
  Vector2 anchor_reference() const;
  Vector2 anchor_reference_in(const Rect& parent) const;
  void place(Vector2 anchored);
  // Saves the anchored positions of this rect and of the descendants whose
  // parent rect depends on it, runs `change`, then puts them back.
  template <class Change>
  void keeping_anchored(Change&& change);
  void collect_dependents(std::vector<std::pair<RectTransform*, Vector2>>& out) const;

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 size_delta_{100.0f, 100.0f};
  std::optional<Vector2> recorded_size_;
};

// The rect transform of an object, or null.
RectTransform* rect_of(const Transform& transform);

}  // namespace engine::ui
