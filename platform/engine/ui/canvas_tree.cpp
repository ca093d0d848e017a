/*
 * Keeps a flat depth-first list of a canvas's active objects and refreshes draw items only below
 * nodes that changed. rebuild fills nodes_ and creates one item per object with a graphic; later
 * updates start with scan, and a false result calls for another rebuild. set_root_state supplies
 * what the root inherits, run_layouts and run_followers let components move things, and collect
 * then visits the dirty subtrees. dirty_ runs parallel to nodes_, and each node's end index lets a
 * walk skip its whole subtree.
 */
#include "engine/ui/canvas_tree.hpp"

#include <cstring>

#include "engine/core/failure_boundary.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_mask.hpp"

namespace engine::ui {

namespace {

// Order matters in this hash, so that swapping two siblings changes the signature.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
  return (hash ^ value) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
}

std::uint64_t children_signature(const Transform& at) {
  std::uint64_t hash = at.child_count();
  for (const Transform* child : at.children()) {
    // Doubling leaves the low bit for the active flag: id 7 gives 15 when active, 14 when not.
    // Inactive children count too, so activating one forces a rebuild.
    hash = mix(hash, child->object().instance_id() * 2 + (child->object().active_self() ? 1 : 0));
  }
  return hash;
}

std::uint64_t components_signature(const SceneObject& object) {
  std::uint64_t hash = object.components().size();
  for (const auto& component : object.components()) {
    hash = mix(hash, component->instance_id() * 2 + (component->enabled() ? 1 : 0));
  }
  return hash;
}

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const Vector2 min = Vector2::max(a->min(), b.min());
  // Keeps max at or above min, so disjoint rects give an empty clip: 0..10 and 20..30 become
  // 20..20.
  const Vector2 max = Vector2::max(min, Vector2::min(a->max(), b.max()));
  return Rect::from_min_max(min, max);
}

void apply_group(const CanvasGroup& group, WalkState& state) {
  // Ignoring parents resets alpha and raycast blocking, but the clip stays: masks above still cut.
  if (group.ignore_parent_groups) state = {state.parent_world, state.parent_rect, 1.0f, true, state.clip};
  state.alpha *= group.alpha;
  state.blocks_raycasts = state.blocks_raycasts && group.blocks_raycasts;
}

// Records the size; a size that differs from the recorded one calls the
// object's enabled dimension handlers.
void notify_size(RectTransform& rect, Vector2 size) {
  const std::optional<Vector2> before = rect.recorded_size();
  rect.record_size(size);
  // The first recorded size is only a baseline and calls no handler.
  if (!before || *before == size) return;
  for (const auto& component : rect.object().components()) {
    auto* handler = dynamic_cast<DimensionsChangedHandler*>(component.get());
    if (handler && component->is_active_and_enabled()) {
      guarded_call([&] { handler->on_rect_transform_dimensions_change(); });
    }
  }
}

// Compares bytes, so 0 and -0 differ, which costs only an extra visit.
bool same_matrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0; }

bool runs(const Component& component) { return component.enabled() && component.object().active_in_hierarchy(); }

}  // namespace

void CanvasTree::clear() {
  nodes_.clear();
  dirty_.clear();
  layouts_.clear();
  followers_.clear();
  root_state_.reset();
}

void CanvasTree::rebuild(Canvas& canvas) {
  clear();
  ++rebuild_count_;
  canvas.mutable_items().clear();
  if (canvas.object().active_in_hierarchy()) add_subtree(canvas.transform());
  // All nodes start dirty, because the items made below hold only defaults until visit fills them.
  dirty_.assign(nodes_.size(), 1);
  auto& items = canvas.mutable_items();
  // Items follow node order, which puts parents before their children; only an object's first
  // graphic gets one.
  for (Node& node : nodes_) {
    for (const auto& component : node.transform->object().components()) {
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
        node.item = static_cast<int>(items.size());
        CanvasItem& item = items.emplace_back();
        item.graphic = graphic->ref_as<Graphic>();
        break;
      }
    }
  }
}

void CanvasTree::add_subtree(Transform& at) {
  // The index is kept instead of a reference, since the recursion grows nodes_ and may move its
  // elements.
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  SceneObject& object = at.object();
  Node node;
  node.transform = &at;
  node.rect = rect_of(at);
  node.token = object.life_token();
  node.children_signature = children_signature(at);
  node.components_signature = components_signature(object);
  for (const auto& component : object.components()) {
    Component* raw = component.get();
    if (auto* group = dynamic_cast<CanvasGroup*>(raw); group && !node.group) node.group = group;
    if (auto* mask = dynamic_cast<UiMask*>(raw); mask && !node.mask) node.mask = mask;
    if (auto* layout = dynamic_cast<LayoutController*>(raw)) layouts_.push_back({index, layout, raw});
    if (auto* follower = dynamic_cast<CanvasUpdateFollower*>(raw)) followers_.push_back({index, follower, raw});
  }
  nodes_.push_back(std::move(node));
  for (Transform* child : at.children()) {
    if (child->object().active_self()) add_subtree(*child);
  }
  // For a root with children A and B, where A has one child, the ends are 4, 3, 3, 4, so a walk
  // can jump from A straight to B at index 3.
  nodes_[index].end = static_cast<std::uint32_t>(nodes_.size());
}

bool CanvasTree::structure_holds(const Node& node) const {
  // The token is tested first: the transform may only be read while its object lives.
  return node.token->alive && node.children_signature == children_signature(*node.transform) &&
         node.components_signature == components_signature(node.transform->object());
}

CanvasTree::Snapshot CanvasTree::snapshot_of(const Node& node) const {
  const Transform& at = *node.transform;
  const Vector3 p = at.local_position();
  const Quaternion r = at.local_rotation();
  const Vector3 s = at.local_scale();
  // Slots 0-9 hold the pose, 10-17 the rect fields, 18-20 the group and 21 the mask; those without
  // a source stay 0. An input missing here cannot mark its node dirty.
  Snapshot seen{p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z};
  if (const RectTransform* rect = node.rect) {
    const Vector2 fields[] = {rect->anchor_min(), rect->anchor_max(), rect->pivot(), rect->size_delta()};
    for (std::size_t i = 0; i < 4; ++i) {
      seen[10 + 2 * i] = fields[i].x;
      seen[11 + 2 * i] = fields[i].y;
    }
  }
  if (const CanvasGroup* group = node.group) {
    seen[18] = group->alpha;
    seen[19] = group->blocks_raycasts ? 1.0f : 0.0f;
    seen[20] = group->ignore_parent_groups ? 1.0f : 0.0f;
  }
  if (const UiMask* mask = node.mask) seen[21] = mask->show_mask_graphic ? 1.0f : 0.0f;
  return seen;
}

bool CanvasTree::scan() {
  // The whole structure is checked before any snapshot, which reads the raw rect, group and mask
  // pointers.
  for (std::uint32_t i = 0; i < nodes_.size(); ++i) {
    if (!structure_holds(nodes_[i])) return false;
  }
  mark_changed(0, static_cast<std::uint32_t>(nodes_.size()));
  return true;
}

void CanvasTree::mark_changed(std::uint32_t from, std::uint32_t to) {
  for (std::uint32_t i = from; i < to; ++i) {
    if (!dirty_[i] && snapshot_of(nodes_[i]) != nodes_[i].seen) dirty_[i] = 1;
  }
}

void CanvasTree::set_root_state(const WalkState& state, const Matrix4x4& screen_view) {
  if (!valid()) return;
  const bool same = root_state_ && same_matrix(root_state_->parent_world, state.parent_world) &&
                    root_state_->parent_rect == state.parent_rect && same_matrix(screen_view_, screen_view);
  if (!same) dirty_[0] = 1;
  root_state_ = state;
  screen_view_ = screen_view;
  nodes_[0].entry = state;
}

bool CanvasTree::child_dirty(std::uint32_t index) const {
  // Steps from one direct child to the next through end; deeper nodes are not looked at.
  for (std::uint32_t child = index + 1; child < nodes_[index].end; child = nodes_[child].end) {
    if (dirty_[child]) return true;
  }
  return false;
}

void CanvasTree::run_layouts(bool all) {
  for (const auto& [index, layout, component] : layouts_) {
    // Tested on each turn, since an earlier layout may have destroyed this object.
    if (!nodes_[index].token->alive || !runs(*component)) continue;
    if (!all && !dirty_[index] && !child_dirty(index) && !layout->needs_layout()) continue;
    guarded_call([&] { layout->apply_layout(); });
  }
}

void CanvasTree::run_followers() {
  for (const auto& [index, follower, component] : followers_) {
    if (nodes_[index].token->alive && runs(*component)) guarded_call([&] { follower->after_layout(); });
  }
}

void CanvasTree::collect(Canvas& canvas) {
  last_visit_count_ = 0;
  for (std::uint32_t i = 0; i < nodes_.size();) {
    if (!dirty_[i]) {
      ++i;
      continue;
    }
    visit(canvas, i, nodes_[i].entry);
    // visit has covered the subtree, so its remaining nodes are skipped; a clean node is stepped
    // into instead, as a descendant may be dirty.
    i = nodes_[i].end;
  }
}

// The node's inputs are recorded before its dimension callbacks run, so a
// change they make differs from the record and is seen at the next update.
void CanvasTree::visit(Canvas& canvas, std::uint32_t index, WalkState state) {
  Node& node = nodes_[index];
  dirty_[index] = 0;
  ++last_visit_count_;
  if (!node.token->alive) return;
  node.entry = state;
  node.seen = snapshot_of(node);
  Transform& at = *node.transform;
  RectTransform* rect = node.rect;
  const Rect own = rect ? rect->rect_in(state.parent_rect) : Rect{};
  if (rect) notify_size(*rect, own.size());
  const Matrix4x4 world = state.parent_world * Matrix4x4::trs(at.local_position(), at.local_rotation(), at.local_scale());
  for (const auto& component : at.object().components()) {
    auto* group = dynamic_cast<CanvasGroup*>(component.get());
    if (group && group->is_active_and_enabled()) apply_group(*group, state);
  }
  const bool masking = node.mask && node.mask->is_active_and_enabled();
  if (node.item >= 0) {
    CanvasItem& item = canvas.mutable_items()[static_cast<std::size_t>(node.item)];
    item.alpha = state.alpha;
    item.blocks_raycasts = state.blocks_raycasts;
    item.drawn = !masking || node.mask->show_mask_graphic;
    item.clip = state.clip;
    item.world = world;
    item.rect = own;
  }
  // Comes after the item is written, so a mask clips its descendants but not its own graphic.
  if (masking && rect) state.clip = intersect(state.clip, canvas.screen_rect(*rect));
  state.parent_world = world;
  state.parent_rect = own;
  // state goes by value, so one child's groups and masks do not reach its siblings.
  for (std::uint32_t child = index + 1; child < node.end; child = nodes_[child].end) visit(canvas, child, state);
}

}  // namespace engine::ui
