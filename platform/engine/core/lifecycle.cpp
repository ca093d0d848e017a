/*
 * Drives component callbacks from activation to destruction. Activation awakens components, then
 * enables them, and enabling queues them for the start pass, which calls start and enters them in
 * the update lists. Flags on each component record how far it has come, so repeated or nested
 * calls do not repeat a stage. Callbacks may change the hierarchy, so the passes recheck those
 * flags just before each call. The queue and lists hold raw pointers: drop_destroyed must run
 * after a destruction and before the component's memory is freed.
 */
#include "engine/core/lifecycle.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"

namespace engine {

namespace {

// Snapshot of an object's components, so callbacks may add or remove some.
std::vector<Ref<Component>> component_refs(const SceneObject& object) {
  std::vector<Ref<Component>> out;
  out.reserve(object.components().size());
  for (const auto& component : object.components()) out.push_back(component->ref());
  return out;
}

// Each object's snapshot is taken when the loop reaches it, so a component that an earlier
// object's callback adds to a later object is visited too.
template <class Fn>
void for_each_component(const std::vector<SceneObject*>& objects, Fn&& fn) {
  for (SceneObject* object : objects) {
    for (const auto& ref : component_refs(*object)) {
      if (Component* component = ref.get()) fn(*component);
    }
  }
}

}  // namespace

void Lifecycle::collect_pre_order(SceneObject& root, std::vector<SceneObject*>& out) const {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) collect_pre_order(child->object(), out);
}

void Lifecycle::collect_post_order(SceneObject& root, std::vector<SceneObject*>& out) const {
  // Children go first, so their components are torn down before those of their parents.
  for (Transform* child : root.transform().children()) collect_post_order(child->object(), out);
  out.push_back(&root);
}

void Lifecycle::activate(SceneObject& root) {
  SceneObject* const roots[] = {&root};
  activate(roots);
}

// Ancestors of the roots are not examined, so the caller must know that they are active. Objects
// that are already active may be passed again, since the component flags prevent second callbacks.
void Lifecycle::activate(std::span<SceneObject* const> roots) {
  std::vector<SceneObject*> objects;
  // Mark the part of each subtree that becomes active, in hierarchy order.
  auto mark = [&](auto& self, SceneObject& object) -> void {
    if (!object.active_self_ || object.is_destroyed()) return;
    // The whole tree is marked before any callback runs, so an awake that looks at a sibling or
    // child already sees its final active state.
    object.active_in_hierarchy_ = true;
    objects.push_back(&object);
    for (Transform* child : object.transform().children()) self(self, child->object());
  };
  for (SceneObject* root : roots) mark(mark, *root);
  // All awakes finish before the first on_enable, so on_enable can rely on what other components
  // of these trees set up in awake. An awake may deactivate an object further on, hence the check
  // at each call.
  for_each_component(objects, [&](Component& c) {
    if (c.object_->active_in_hierarchy_ && !c.awoken_) awaken(c);
  });
  for_each_component(objects, [&](Component& c) {
    if (c.object_->active_in_hierarchy_ && c.enabled_ && c.awoken_ && !c.enable_called_) enable(c);
  });
}

void Lifecycle::deactivate(SceneObject& root) {
  std::vector<SceneObject*> objects;
  auto mark = [&](auto& self, SceneObject& object) -> void {
    if (!object.active_in_hierarchy_) return;
    object.active_in_hierarchy_ = false;
    objects.push_back(&object);
    for (Transform* child : object.transform().children()) self(self, child->object());
  };
  mark(mark, root);
  for_each_component(objects, [&](Component& c) {
    // An earlier on_disable may have reactivated this object; its components then stay enabled.
    if (c.enable_called_ && !c.object_->active_in_hierarchy_) disable(c);
  });
  root.engine().routines().stop_hosts_on_inactive_objects();
}

void Lifecycle::attach(Component& component) {
  if (!component.object_->active_in_hierarchy_) return;
  awaken(component);
  // awake may have deactivated the object, or disabled or destroyed the component. It may also
  // have switched `enabled` off and on, which already ran enable, so a second on_enable is avoided
  // here.
  if (component.object_->active_in_hierarchy_ && component.enabled_ && !component.enable_called_ &&
      !component.is_destroyed()) {
    enable(component);
  }
}

void Lifecycle::set_enabled(Component& component, bool enabled) {
  component.enabled_ = enabled;
  if (enabled) {
    // On an inactive or not yet awoken component just the wish is stored, and activate or attach
    // acts on it later.
    if (component.object_->active_in_hierarchy_ && component.awoken_ && !component.enable_called_) {
      enable(component);
    }
  } else if (component.enable_called_) {
    disable(component);
  }
}

void Lifecycle::awaken(Component& component) {
  // Set before the call, so a component without an awake callback, or one whose awake throws,
  // still counts as awoken and goes on to be enabled.
  component.awoken_ = true;
  if (component.callbacks_.has(Callback::Awake)) guarded_call([&] { component.awake(); });
}

void Lifecycle::enable(Component& component) {
  // Set first, so a component that disables itself inside on_enable gets its matching on_disable.
  component.enable_called_ = true;
  queue_start(component);
  if (component.callbacks_.has(Callback::OnEnable)) guarded_call([&] { component.on_enable(); });
}

void Lifecycle::disable(Component& component) {
  component.enable_called_ = false;
  if (component.callbacks_.has(Callback::OnDisable)) guarded_call([&] { component.on_disable(); });
}

void Lifecycle::queue_start(Component& component) {
  // Start runs once per component: re-enabling a started one queues nothing, and one still waiting
  // keeps its single entry.
  if (component.started_ || component.start_queued_) return;
  component.start_queued_ = true;
  start_queue_.push_back(&component);
}

void Lifecycle::run_start_pass() {
  if (start_queue_.empty()) return;
  // Components queued from here on wait for the next frame's pass.
  start_batch_.swap(start_queue_);
  std::vector<Component*> kept;
  for (Component* component : start_batch_) {
    if (component->is_destroyed()) {
      component->start_queued_ = false;
      continue;
    }
    if (!component->enable_called_) {
      // Disabled before its start: start_queued_ stays true, so enabling it again adds no second
      // entry.
      kept.push_back(component);
      continue;
    }
    component->start_queued_ = false;
    component->started_ = true;
    // Joined before start runs, so a start that throws does not keep the component from its
    // updates. Update order is therefore start order.
    add_to_frame_lists(*component);
    if (component->callbacks_.has(Callback::Start)) guarded_call([&] { component->start(); });
  }
  start_batch_.clear();
  // Kept components go ahead of newer ones. With A and B queued, B disabled and A's start enabling
  // C, the next pass sees B, then C.
  if (!kept.empty()) start_queue_.insert(start_queue_.begin(), kept.begin(), kept.end());
}

void Lifecycle::add_to_frame_lists(Component& component) {
  if (component.callbacks_.has(Callback::Update)) updates_.push_back(&component);
  if (component.callbacks_.has(Callback::LateUpdate)) late_updates_.push_back(&component);
  if (component.callbacks_.has(Callback::FixedUpdate)) fixed_updates_.push_back(&component);
}

void Lifecycle::run_frame_list(std::vector<Component*>& list, void (Component::*callback)()) {
  // Only the start pass appends, so the size is fixed while the list runs.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = list[i];
    // Disabled components keep their place in the list and are passed over, so enabling one again
    // does not change its order.
    if (component->enable_called_) guarded_call([&] { (component->*callback)(); });
  }
}

void Lifecycle::run_update() { run_frame_list(updates_, &Component::update); }
void Lifecycle::run_late_update() { run_frame_list(late_updates_, &Component::late_update); }
void Lifecycle::run_fixed_update() { run_frame_list(fixed_updates_, &Component::fixed_update); }

void Lifecycle::destroy_tree(SceneObject& root) {
  SceneObject* const roots[] = {&root};
  destroy_trees(roots);
}

void Lifecycle::destroy_trees(std::span<SceneObject* const> roots) {
  std::vector<SceneObject*> objects;
  for (SceneObject* root : roots) collect_post_order(*root, objects);
  // All on_disable calls come before the first on_destroy, across all the roots.
  for_each_component(objects, [&](Component& c) {
    if (c.enable_called_) disable(c);
  });
  for_each_component(objects, [&](Component& c) { finish_component(c); });
  // Objects are marked dead after every component callback, so on_destroy can still use the
  // objects of its tree.
  for (SceneObject* object : objects) {
    object->token_->alive = false;
    object->active_in_hierarchy_ = false;
  }
}

void Lifecycle::destroy_component(Component& component) {
  if (component.enable_called_) disable(component);
  finish_component(component);
}

void Lifecycle::finish_component(Component& component) {
  // A component destroyed on its own earlier gets no second on_destroy or watcher call.
  if (component.is_destroyed()) return;
  if (component.awoken_ && component.callbacks_.has(Callback::OnDestroy)) {
    guarded_call([&] { component.on_destroy(); });
  }
  component.token_->alive = false;
  // Started or queued components may have pointers in the lists; others need no sweep.
  dead_in_lists_ = dead_in_lists_ || component.started_ || component.start_queued_;
  // Watchers see a component whose token is already dead. They must not add or remove watchers
  // here, as that would invalidate this loop.
  for (const auto& [id, watcher] : destruction_watchers_) watcher(component);
}

std::uint64_t Lifecycle::watch_destruction(DestructionWatcher watcher) {
  destruction_watchers_.emplace_back(next_watcher_id_, std::move(watcher));
  return next_watcher_id_++;
}

void Lifecycle::unwatch_destruction(std::uint64_t id) {
  std::erase_if(destruction_watchers_, [id](const auto& entry) { return entry.first == id; });
}

void Lifecycle::drop_destroyed() {
  // Saves scanning the lists when nothing in them died. The sweep shifts entries, so it must not
  // run from inside a frame list or the start pass.
  if (!dead_in_lists_) return;
  dead_in_lists_ = false;
  auto dead = [](const Component* c) { return c->is_destroyed(); };
  std::erase_if(updates_, dead);
  std::erase_if(late_updates_, dead);
  std::erase_if(fixed_updates_, dead);
  std::erase_if(start_queue_, dead);
}

void Lifecycle::send_application_event(SceneObject& root, Callback callback, bool value) {
  std::vector<SceneObject*> objects;
  collect_pre_order(root, objects);
  for_each_component(objects, [&](Component& c) {
    // Checked at each call, because an earlier handler may have deactivated this object.
    if (!c.awoken_ || !c.object_->active_in_hierarchy_ || !c.callbacks_.has(callback)) return;
    guarded_call([&] {
      switch (callback) {
        case Callback::OnApplicationPause:
          c.on_application_pause(value);
          break;
        case Callback::OnApplicationFocus:
          c.on_application_focus(value);
          break;
        case Callback::OnApplicationQuit:
          c.on_application_quit();
          break;
        default:
          break;
      }
    });
  });
}

}  // namespace engine
