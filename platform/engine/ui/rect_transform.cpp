/*
 * Computes UI rectangles on demand from anchors, pivot and size delta, and converts between the
 * stored local position and the anchored one. No rect is cached: asking for one climbs the chain
 * of rect transform parents. A changed rect shifts the reference its children are measured from,
 * so the setters that change one go through keeping_anchored, which reads the affected anchored
 * positions first and writes them back afterwards.
 */
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

RectTransform* rect_of(const Transform& transform) {
  return dynamic_cast<RectTransform*>(const_cast<Transform*>(&transform));
}

Rect RectTransform::parent_rect() const {
  const RectTransform* parent_rect = parent() ? rect_of(*parent()) : nullptr;
  return parent_rect ? parent_rect->rect() : Rect{};
}

Vector2 RectTransform::size() const { return rect().size(); }

Rect RectTransform::rect_in(const Rect& parent) const {
  // The anchors claim a share of the parent and the size delta adds to it: full stretch in a
  // parent 400 wide with -20 gives 380, and pivot 0.5 puts the left edge at -190.
  const Vector2 extent = Vector2::scale(anchor_max_ - anchor_min_, parent.size()) + size_delta_;
  const Vector2 min = -Vector2::scale(pivot_, extent);
  return {min.x, min.y, extent.x, extent.y};
}

Vector2 RectTransform::anchor_reference() const { return anchor_reference_in(parent_rect()); }

Vector2 RectTransform::anchor_reference_in(const Rect& parent) const {
  const Vector2 a0 = parent.min() + Vector2::scale(anchor_min_, parent.size());
  const Vector2 a1 = parent.min() + Vector2::scale(anchor_max_, parent.size());
  // The pivot picks the point between the two anchors: in a parent from -200 to 200, anchors 0.25
  // and 0.75 lie at -100 and 100, so pivot 0 refers to -100.
  return a0 + Vector2::scale(a1 - a0, pivot_);
}

Vector2 RectTransform::anchored_position() const {
  const Vector3 local = local_position();
  return Vector2{local.x, local.y} - anchor_reference();
}

void RectTransform::place(Vector2 anchored) { set_anchored_position_in(parent_rect(), anchored); }

void RectTransform::set_anchored_position_in(const Rect& parent, Vector2 anchored) {
  const Vector2 at = anchor_reference_in(parent) + anchored;
  const Vector3 local = local_position();
  if (at.x == local.x && at.y == local.y) return;  // an unchanged write dirties nothing
  set_local_position({at.x, at.y, local.z});
}

void RectTransform::collect_dependents(std::vector<std::pair<RectTransform*, Vector2>>& out) const {
  for (Transform* child : children()) {
    RectTransform* rect = rect_of(*child);
    // Below a child without a rect transform the parent rect is zero-size whatever changes here,
    // so that branch is skipped.
    if (!rect) continue;
    out.emplace_back(rect, rect->anchored_position());
    // A child with point anchors keeps its size, so its own children are unaffected.
    if (rect->anchor_min_ != rect->anchor_max_) rect->collect_dependents(out);
  }
}

template <class Change>
void RectTransform::keeping_anchored(Change&& change) {
  // Read before the change: anchored positions are derived from local ones, so afterwards they
  // would be measured against the new rects.
  const Vector2 anchored = anchored_position();
  std::vector<std::pair<RectTransform*, Vector2>> dependents;
  collect_dependents(dependents);
  change();
  place(anchored);
  for (auto& [rect, position] : dependents) rect->place(position);
}

void RectTransform::set_anchor_min(Vector2 anchor) {
  if (anchor == anchor_min_) return;
  keeping_anchored([&] { anchor_min_ = anchor; });
}

void RectTransform::set_anchor_max(Vector2 anchor) {
  if (anchor == anchor_max_) return;
  keeping_anchored([&] { anchor_max_ = anchor; });
}

void RectTransform::set_pivot(Vector2 pivot) {
  if (pivot == pivot_) return;
  keeping_anchored([&] { pivot_ = pivot; });
}

void RectTransform::set_size_delta(Vector2 size_delta) {
  if (size_delta == size_delta_) return;
  keeping_anchored([&] { size_delta_ = size_delta; });
}

void RectTransform::set_anchored_position(Vector2 position) { place(position); }

void RectTransform::set_offset_min(Vector2 offset) {
  const Vector2 max = offset_max();
  const Vector2 size_delta = max - offset;
  keeping_anchored([&] { size_delta_ = size_delta; });
  // Resizing about the pivot moves both edges, so the position is set anew: offsets -50 and 50
  // with pivot 0.5 and a new minimum of -30 give size 80 and position 10, which keeps the maximum
  // at 50.
  place(offset + Vector2::scale(size_delta, pivot_));
}

void RectTransform::set_offset_max(Vector2 offset) {
  const Vector2 min = offset_min();
  const Vector2 size_delta = offset - min;
  keeping_anchored([&] { size_delta_ = size_delta; });
  place(min + Vector2::scale(size_delta, pivot_));
}

std::array<Vector3, 4> RectTransform::world_corners() const {
  const Rect r = rect();
  return {transform_point({r.x, r.y, 0}), transform_point({r.x, r.max().y, 0}),
          transform_point({r.max().x, r.max().y, 0}), transform_point({r.max().x, r.y, 0})};
}

}  // namespace engine::ui
