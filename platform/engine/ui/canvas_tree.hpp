#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/life_token.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/rect.hpp"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasGroup;
class CanvasUpdateFollower;
class LayoutController;
class RectTransform;
class UiMask;

// What a node of the canvas walk inherits from its parent.
struct WalkState {
  Matrix4x4 parent_world = Matrix4x4::identity();
  Rect parent_rect;  // zero size at the origin under a plain transform
  float alpha = 1.0f;
  bool blocks_raycasts = true;
  std::optional<Rect> clip;
};

// The active objects of one root canvas in depth-first order, as the last
// canvas update saw them, so an update recomputes only the subtrees whose
// inputs changed. Each node keeps what its result depends on: its local pose
// and rect fields, its canvas group and mask settings, and signatures of its
// children (order, activity) and components (identity, enabled). A changed
// signature means the tree must be rebuilt; a changed pose or setting marks
// the node dirty, and the collect pass revisits dirty subtrees from the state
// they inherited last time.
class CanvasTree {
 public:
  bool valid() const { return !nodes_.empty(); }
  void clear();
  // Walks the canvas's active objects afresh; every node starts dirty.
  void rebuild(Canvas& canvas);
  // Marks the nodes whose inputs changed since they were last collected;
  // false when the structure changed (the tree needs a rebuild).
  bool scan();
  // The root's inherited state and the view that maps the canvas to the
  // screen (mask clips are in screen pixels); a different one dirties the
  // whole tree.
  void set_root_state(const WalkState& state, const Matrix4x4& screen_view);

  // Layout controllers, parents first (all of them after a rebuild), each run
  // when its node or one of its direct children is dirty or it needs_layout();
  // a scan after the followers marks what they wrote. The followers (scroll
  // sync, tints, toggle groups) run on every update in hierarchy order.
  void run_layouts(bool all);
  void run_followers();
  // Dimension callbacks and the draw list for the dirty subtrees, in
  // hierarchy order. Changes made by callbacks are left for the next update.
  void collect(Canvas& canvas);

  // What the updates cost: how often the tree was walked afresh, and how
  // many nodes the last collect pass revisited (tests and benchmarks).
  std::size_t rebuild_count() const { return rebuild_count_; }
  std::size_t last_visit_count() const { return last_visit_count_; }

 private:
  using Snapshot = std::array<float, 22>;

  struct Node {
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;
    LifeTokenPtr token;
    std::uint32_t end = 0;  // one past the last node of the subtree
    int item = -1;          // index in the canvas's draw list
    CanvasGroup* group = nullptr;  // the first one; its settings are watched
    UiMask* mask = nullptr;
    std::uint64_t children_signature = 0;
    std::uint64_t components_signature = 0;
    Snapshot seen{};
    WalkState entry;
  };

  template <class Role>
  struct RoleEntry {
    std::uint32_t node;
    Role* role;
    Component* component;
  };

  void add_subtree(Transform& at);
  bool structure_holds(const Node& node) const;
  Snapshot snapshot_of(const Node& node) const;
  void mark_changed(std::uint32_t from, std::uint32_t to);
  bool child_dirty(std::uint32_t index) const;
  void visit(Canvas& canvas, std::uint32_t index, WalkState state);

  std::vector<Node> nodes_;
  std::vector<char> dirty_;
  std::vector<RoleEntry<LayoutController>> layouts_;
  std::vector<RoleEntry<CanvasUpdateFollower>> followers_;
  std::optional<WalkState> root_state_;
  Matrix4x4 screen_view_;
  std::size_t rebuild_count_ = 0;
  std::size_t last_visit_count_ = 0;
};

}  // namespace engine::ui
