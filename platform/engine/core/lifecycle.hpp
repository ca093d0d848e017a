#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/callback_mask.hpp"

namespace engine {

class Component;
class SceneObject;

// The callback state machine of components: creation and enable batches,
// the Start pass, per-frame dispatch in start order, disable and destroy
// passes. Owned by the Engine.
class Lifecycle {
 public:
  // A subtree became active in the hierarchy: creation pass, then enable pass.
  void activate(SceneObject& root);
  // Several subtrees as one batch: every creation callback before any enable.
  void activate(std::span<SceneObject* const> roots);
  // A subtree left the hierarchy's active part: disable pass in hierarchy order.
  void deactivate(SceneObject& root);
  // A component was attached to an object (creation and enable when active).
  void attach(Component& component);
  void set_enabled(Component& component, bool enabled);

  void run_start_pass();
  void run_update();
  void run_late_update();
  void run_fixed_update();

  // Disable pass, then destroy pass, over the subtree (children first).
  void destroy_tree(SceneObject& root);
  // Several trees: the disable pass over all of them, then the destroy pass.
  void destroy_trees(std::span<SceneObject* const> roots);
  void destroy_component(Component& component);

  // Engine modules that keep component pointers on a hot path hear of each
  // destruction the moment the component's token goes dead, right after its
  // on_destroy, so that they need not read the token every frame. Objects
  // the engine drops at its own teardown go without a word: nothing runs
  // after them. A watcher must not watch or unwatch while it is told.
  using DestructionWatcher = std::function<void(const Component&)>;
  std::uint64_t watch_destruction(DestructionWatcher watcher);
  void unwatch_destruction(std::uint64_t id);

  // Removes destroyed components from the frame lists; their memory may be
  // freed only after this.
  void drop_destroyed();

  // Pause, focus and quit reach every created component whose object is active.
  void send_application_event(SceneObject& root, Callback callback, bool value);

 private:
  void awaken(Component& component);
  void enable(Component& component);
  void disable(Component& component);
  void queue_start(Component& component);
  void add_to_frame_lists(Component& component);
  void finish_component(Component& component);
  void run_frame_list(std::vector<Component*>& list, void (Component::*callback)());
  void collect_pre_order(SceneObject& root, std::vector<SceneObject*>& out) const;
  void collect_post_order(SceneObject& root, std::vector<SceneObject*>& out) const;

  std::vector<Component*> start_queue_;
  std::vector<Component*> start_batch_;
  std::vector<Component*> updates_;
  std::vector<Component*> late_updates_;
  std::vector<Component*> fixed_updates_;
  bool dead_in_lists_ = false;
  std::vector<std::pair<std::uint64_t, DestructionWatcher>> destruction_watchers_;
  std::uint64_t next_watcher_id_ = 1;
};

}  // namespace engine
