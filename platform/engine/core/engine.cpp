/*
 * Owns the scene objects, the scenes and the subsystems, and drives them frame by frame. step()
 * boots the scenes on its first call and then hands over to run_frame(), which runs the phases in
 * a fixed order. Objects are created into a parent or a scene's root list and then activated
 * unless activation is held. Destruction goes the other way: requests wait in a queue, callbacks
 * run, the tree is detached, and memory is parked until the lifecycle has dropped its pointers.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_system.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/core/main_thread.hpp"
#include "engine/data/scene_file_loader.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scenes/scene_manager.hpp"

namespace engine {

namespace {

// The constructor sets this and the destructor puts the previous one back, so an engine made while
// another exists takes over until it goes.
Engine* g_current = nullptr;

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

template <class Item>
int index_in(const std::vector<Item*>& list, const Item* item) {
  const auto it = std::find(list.begin(), list.end(), item);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The index counts positions after the item has been taken out: moving A to 1 in [A, B, C] leaves
// [B, C] and gives [B, A, C]. Indexes out of range land at the nearest end, and an item not in the
// list changes nothing.
template <class Item>
void move_within(std::vector<Item*>& list, Item* item, int index) {
  const int from = index_in(list, item);
  if (from < 0) return;
  list.erase(list.begin() + from);
  const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + clamped, item);
}

}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      audio_(std::make_unique<AudioSystem>(hooks_, time_)),
      wall_clock_(std::make_unique<SystemWallClock>()),
      time_zone_(std::make_unique<SystemTimeZone>()) {
  previous_current_ = g_current;
  g_current = this;
  bind_main_thread();
  time_.clock_ = config_.clock;
  if (config_.clock) time_.startup_seconds_ = config_.clock->now_seconds();
  persistent_scene_ = std::make_shared<SceneState>(kPersistentSceneName, -1, true);
  active_scene_ = std::make_shared<SceneState>(config_.initial_scene_name, -1, false);
  loaded_scenes_.push_back(active_scene_);
  resources_ = std::make_unique<Resources>(*this, config_.asset_root, config_.generated_asset_root);
  scenes_ = std::make_unique<SceneManager>(*this);
  scenes_->set_content_loader(std::make_shared<SceneFileLoader>(*resources_));
  // Saves only if the store was ever opened; prefs() creates it on first use.
  add_quit_hook([this] {
    if (prefs_) prefs_->save();
  });
}

Engine::~Engine() {
  // Hooks run in reverse order of registration, while scenes and objects still exist, so a later
  // hook can rely on what earlier ones set up.
  for (auto hook = teardown_hooks_.rbegin(); hook != teardown_hooks_.rend(); ++hook) guarded_call(*hook);
  scenes_.reset();
  // Objects go without callbacks; handles to them read dead afterwards.
  for (auto& object : objects_) {
    object->token_->alive = false;
    for (auto& component : object->components_) component->token_->alive = false;
  }
  // An engine that is no longer the current one leaves the pointer alone, so it does not displace
  // the one that took over.
  if (g_current == this) g_current = previous_current_;
}

void Engine::set_wall_clock(std::unique_ptr<WallClock> clock) {
  if (!clock) throw ArgumentNullError("clock", "A wall clock is required.");
  wall_clock_ = std::move(clock);
}

void Engine::set_time_zone(std::unique_ptr<TimeZone> zone) {
  if (!zone) throw ArgumentNullError("zone", "A time zone is required.");
  time_zone_ = std::move(zone);
}

Engine& Engine::current() {
  if (!g_current) throw InvalidOperationError("No engine is running.");
  return *g_current;
}

Engine* Engine::current_or_null() { return g_current; }

PreferenceStore& Engine::prefs() {
  if (!prefs_) {
    std::string folder = config_.persistent_data_path;
    if (folder.empty()) folder = facts_.persistent_data_path();
    prefs_ = std::make_unique<PreferenceStore>(fs::join(folder, "prefs.sqlite3"));
  }
  return *prefs_;
}

SceneObject& Engine::create_object(std::string name, Transform* parent) {
  return create_object(std::move(name), parent, transforms_.make(), type_info_of<Transform>());
}

SceneObject& Engine::create_object(std::string name, Transform* parent, TransformPtr transform,
                                   const TypeInfo& type) {
  SceneObject& object = create_detached_object(std::move(name), std::move(transform), type);
  // A new object has no children, so setting its own scene is enough here; place_detached has to
  // walk a whole subtree.
  if (parent) {
    object.scene_ = parent->object().scene_;
    object.transform_->parent_ = parent;
    parent->children_.push_back(object.transform_);
  } else {
    // A staged scene, when there is one, receives new roots in place of the active scene.
    place_root(object, staged_scene_ ? staged_scene_ : active_scene_);
  }
  // While activation is held the object is in place but has had no callbacks yet.
  if (activation_held_) return object;
  // Under an inactive parent the object is not active in the hierarchy, so it is not activated
  // here.
  if (!parent || parent->object().active_in_hierarchy()) lifecycle_.activate(object);
  return object;
}

namespace {

TransformPtr make_transform(TransformStore& store, const TypeInfo& type) {
  if (type.cpp_type == typeid(Transform)) return store.make();
  std::unique_ptr<Component> made = type.create_component ? type.create_component() : nullptr;
  // The cast gives null for a missing factory as well as for a component of another type, so both
  // end here. Until release() below, the unique_ptr still owns the component and frees it on the
  // throw.
  if (!dynamic_cast<Transform*>(made.get())) throw InvalidOperationError(type.short_name + " is no transform type.");
  return TransformPtr(static_cast<Transform*>(made.release()));
}

}  // namespace

SceneObject& Engine::create_object_with_transform(std::string name, Transform* parent, const TypeInfo& transform_type) {
  return create_object(std::move(name), parent, make_transform(transforms_, transform_type), transform_type);
}

SceneObject& Engine::create_detached_object_with_transform(std::string name, const TypeInfo& transform_type) {
  return create_detached_object(std::move(name), make_transform(transforms_, transform_type), transform_type);
}

SceneObject& Engine::create_detached_object(std::string name) {
  return create_detached_object(std::move(name), transforms_.make(), type_info_of<Transform>());
}

SceneObject& Engine::create_detached_object(std::string name, TransformPtr transform,
                                            const TypeInfo& type) {
  ENGINE_ASSERT_MAIN_THREAD();
  auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), next_instance_id_++));
  SceneObject& object = *owned;
  // The object's position in objects_, which lets free_tree remove it without a search. It must be
  // updated whenever the object moves within that list.
  object.slot_ = objects_.size();
  objects_.push_back(std::move(owned));

  // transform_ is a plain pointer; ownership goes to components_ below, where the transform is the
  // first entry. The object and its transform take separate instance ids, in that order.
  object.transform_ = transform.get();
  transform->object_ = &object;
  transform->type_ = &type;
  transform->instance_id_ = next_instance_id_++;
  object.components_.push_back(std::move(transform));
  return object;
}

// Attaches a tree built with the detached creators. It does not activate anything, so that remains
// to the caller. A scene without state means the active scene.
void Engine::place_detached(SceneObject& root, const Scene& scene, Transform* parent) {
  if (parent) {
    root.transform_->parent_ = parent;
    parent->children_.push_back(root.transform_);
    assign_scene(root, parent->object().scene_);
  } else {
    place_root(root, scene.state() ? scene.state() : active_scene_);
  }
  root.transform_->mark_changed();
}

void Engine::place_root(SceneObject& object, const std::shared_ptr<SceneState>& scene) {
  assign_scene(object, scene);
  scene->roots.push_back(&object);
}

// Takes the object off the root list but leaves its scene_ set; callers assign the new scene
// themselves.
void Engine::remove_root(SceneObject& object) {
  if (object.scene_) std::erase(object.scene_->roots, &object);
}

// Scene membership is kept per object so any object answers scene() at once.
void Engine::assign_scene(SceneObject& object, const std::shared_ptr<SceneState>& scene) {
  object.scene_ = scene;
  for (Transform* child : object.transform().children()) assign_scene(child->object(), scene);
}

void Engine::reparent(SceneObject& object, Transform* parent) {
  Transform& transform = object.transform();
  // The old list has to be left before parent_ is overwritten, since parent_ tells which list
  // holds the object: the parent's children or the scene's roots.
  if (transform.parent_) {
    std::erase(transform.parent_->children_, &transform);
  } else {
    remove_root(object);
  }
  transform.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&transform);
    assign_scene(object, parent->object().scene_);
  } else {
    // Un-parenting keeps the object in its scene.
    const auto scene = object.scene_ ? object.scene_ : active_scene_;
    place_root(object, scene);
  }
}

// Counts among the parent's children or, for a root, among the roots of its scene. A root without
// a scene answers 0.
int Engine::sibling_index(const SceneObject& object) const {
  const Transform& transform = object.transform();
  if (transform.parent_) return index_in(transform.parent_->children_, &transform);
  return object.scene_ ? index_in(object.scene_->roots, &object) : 0;
}

void Engine::set_sibling_index(SceneObject& object, int index) {
  Transform& transform = object.transform();
  if (transform.parent_) {
    move_within(transform.parent_->children_, &transform, index);
  } else if (object.scene_) {
    move_within(object.scene_->roots, &object, index);
  }
  transform.mark_changed();
}

void Engine::destroy(SceneObject& object, float delay) {
  ENGINE_ASSERT_MAIN_THREAD();
  if (object.is_destroyed()) return;
  // Only queued here; run_destruction carries it out at the end of a frame once the due time is
  // reached. A negative delay counts as 0, which makes it due in the next pass.
  pending_destroys_.push_back(PendingDestroy{object.ref(), {}, time_.time_precise() + std::max(0.f, delay)});
}

void Engine::destroy(Component& component, float delay) {
  ENGINE_ASSERT_MAIN_THREAD();
  if (component.is_destroyed()) return;
  // The object and its hierarchy links rely on the transform, so it goes only together with its
  // object.
  if (&component == &component.transform()) {
    log_error("Destroying the transform component is not permitted. Destroy the GameObject instead.");
    return;
  }
  pending_destroys_.push_back(PendingDestroy{{}, component.ref(), time_.time_precise() + std::max(0.f, delay)});
}

void Engine::destroy_immediate(SceneObject& object) {
  if (object.is_destroyed()) return;
  // Lifecycle work comes first, while the tree is still linked to its parent and scene; free_tree
  // then takes it apart.
  lifecycle_.destroy_tree(object);
  free_tree(object);
}

void Engine::destroy_immediate(Component& component) {
  if (component.is_destroyed()) return;
  if (&component == &component.transform()) {
    log_error("Destroying the transform component is not permitted. Destroy the GameObject instead.");
    return;
  }
  lifecycle_.destroy_component(component);
  auto& list = component.object_->components_;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != list.end()) {
    // Parked, not freed, because the frame lists may still point to the component and the call may
    // come from one of its own callbacks.
    dead_components_.push_back(std::move(*it));
    list.erase(it);
  }
}

// Detaches a destroyed tree and parks its memory until the frame lists have
// dropped it (end of step 11).
void Engine::free_tree(SceneObject& root) {
  Transform& transform = root.transform();
  if (transform.parent_) {
    std::erase(transform.parent_->children_, &transform);
    transform.parent_ = nullptr;
  } else {
    remove_root(root);
  }
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* object = stack.back();
    stack.pop_back();
    // Children are collected before the object leaves objects_. Only the root is unlinked from its
    // parent; links inside the tree stay as they are.
    for (Transform* child : object->transform().children()) stack.push_back(&child->object());
    const std::size_t slot = object->slot_;
    dead_objects_.push_back(std::move(objects_[slot]));
    // Fills the gap with the last object instead of shifting the rest: removing slot 1 of 4 moves
    // the object in slot 3 to slot 1 and corrects its slot_. The objects themselves do not move in
    // memory, so pointers on the stack stay good.
    if (slot + 1 != objects_.size()) {
      objects_[slot] = std::move(objects_.back());
      objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
  }
}

void Engine::dont_destroy_on_load(SceneObject& object) {
  if (object.transform().parent()) {
    log_warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  if (object.scene_ == persistent_scene_) return;
  remove_root(object);
  place_root(object, persistent_scene_);
}

Scene Engine::scene_by_name(std::string_view name) const {
  for (const auto& scene : loaded_scenes_) {
    if (scene->name == name) return Scene(scene);
  }
  return {};
}

bool Engine::set_active_scene(const Scene& scene) {
  const auto& state = scene.state();
  if (!state || !state->loaded || state->persistent) return false;
  // Choosing the scene that is already active succeeds without raising the event.
  if (state == active_scene_) return true;
  Scene previous(active_scene_);
  // Switched before the event is raised, so handlers that ask for the active scene see the new
  // one.
  active_scene_ = state;
  active_scene_changed_.raise(previous, scene);
  return true;
}

void Engine::move_to_scene(SceneObject& root, const Scene& scene) {
  if (root.transform().parent() || !scene.is_loaded()) {
    log_error("Only root objects can be moved to another loaded scene.");
    return;
  }
  remove_root(root);
  place_root(root, scene.state());
}

std::vector<std::shared_ptr<SceneState>> Engine::scenes_in_find_order() const {
  // A copy, so callbacks that load or unload scenes do not disturb a caller's loop. The persistent
  // scene comes last.
  auto scenes = loaded_scenes_;
  scenes.push_back(persistent_scene_);
  return scenes;
}

SceneObject* Engine::find(std::string_view name_or_path) const {
  // A slash makes it a path from a root: "/A/B/C" loses its leading slash, "A" is matched against
  // the roots and "B/C" is looked up below it. "/A" alone matches only roots, while "A" without a
  // slash matches objects at any depth.
  if (name_or_path.find('/') != std::string_view::npos) {
    std::string_view path = name_or_path;
    if (path.starts_with('/')) path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view root_name = path.substr(0, slash);
    for (const auto& scene : scenes_in_find_order()) {
      for (SceneObject* root : scene->roots) {
        if (root->name() != root_name) continue;
        SceneObject* found = root;
        if (slash != std::string_view::npos) {
          Transform* child = root->transform().find(path.substr(slash + 1));
          found = child ? &child->object() : nullptr;
        }
        // A root of the right name whose child is missing or inactive does not end the search;
        // another root may share that name.
        if (found && found->active_in_hierarchy()) return found;
      }
    }
    return nullptr;
  }
  SceneObject* found = nullptr;
  for_each_object([&](SceneObject& object) {
    if (!found && object.active_in_hierarchy() && object.name() == name_or_path) found = &object;
  });
  return found;
}

SceneObject* Engine::find_with_tag(std::string_view tag) const {
  SceneObject* found = nullptr;
  for_each_object([&](SceneObject& object) {
    if (!found && object.active_in_hierarchy() && object.tag() == tag) found = &object;
  });
  return found;
}

std::vector<SceneObject*> Engine::find_all_with_tag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for_each_object([&](SceneObject& object) {
    if (object.active_in_hierarchy() && object.tag() == tag) out.push_back(&object);
  });
  return out;
}

// Layer 0 is fixed as "Default" and cannot be renamed by the configuration. An unlisted number
// gives an empty string; name_to_layer answers -1 for an unlisted name.
std::string Engine::layer_to_name(int layer) const {
  if (layer == 0) return "Default";
  for (const auto& [index, name] : config_.layer_names) {
    if (index == layer) return name;
  }
  return {};
}

int Engine::name_to_layer(std::string_view name) const {
  if (name == "Default") return 0;
  for (const auto& [index, layer_name] : config_.layer_names) {
    if (layer_name == name) return index;
  }
  return -1;
}

bool Engine::step() {
  if (!config_.clock) return step(config_.default_dt);
  const double now = config_.clock->now_seconds();
  const double dt = now - last_clock_seconds_;
  last_clock_seconds_ = now;
  return step(dt);
}

bool Engine::step(double dt) {
  ENGINE_ASSERT_MAIN_THREAD();
  if (!running_) return false;
  // Booting may take long, so the first frame gets a dt of 0 and the clock is read again after it.
  // Otherwise the loading time would show up as one huge step in the second frame.
  if (first_frame_) {
    first_frame_ = false;
    scenes_->boot();
    dt = 0;
    if (config_.clock) last_clock_seconds_ = config_.clock->now_seconds();
  }
  run_frame(dt);
  return running_;
}

void Engine::step_frames(int frames, double dt) {
  for (int i = 0; i < frames && step(dt); ++i) {
  }
}

// Tests the predicate before each frame, so a condition that already holds costs no step. After
// the last frame, or when the engine stops, it is tested once more.
bool Engine::step_until(const std::function<bool()>& predicate, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (predicate()) return true;
    if (!step()) return predicate();
  }
  return predicate();
}

void Engine::run_for(double seconds, double dt) {
  const double end = time_.unscaled_time_precise() + seconds;
  // The tolerance absorbs rounding: ten steps of 0.1 can add up to 0.9999999999999999, which would
  // otherwise cause an eleventh frame for a run of 1 second.
  while (time_.unscaled_time_precise() + 1e-9 < end && step(dt)) {
  }
}

void Engine::run_frame(double dt) {
  // (1) time; frame boundary of the main-thread queue.
  time_.begin_frame(dt);
  hooks_.run(FramePhase::AfterTime);
  main_thread_queue_.begin_frame();
  hooks_.run(FramePhase::FrameStart);
  // (2) input sampling and OS events.
  hooks_.run(FramePhase::InputSampling);
  // (3) fixed steps on scaled time.
  time_.run_fixed_steps([this] { run_fixed_step(); });
  // (4) pointer, UI and gesture dispatch.
  hooks_.run(FramePhase::PointerDispatch);
  hooks_.run(FramePhase::UiDispatch);
  hooks_.run(FramePhase::GestureRecognition);
  // (5) early slot, Start pass, per-frame callbacks.
  Logger::instance().deliver_pending();
  main_thread_queue_.drain();
  early_slot_.raise();
  lifecycle_.run_start_pass();
  lifecycle_.run_update();
  // (6) named timers, then routines.
  timers_.run_due();
  routines_.run_main_pass();
  // (7) tweens, animators, skeletons.
  hooks_.run(FramePhase::Tweens);
  hooks_.run(FramePhase::Animators);
  hooks_.run(FramePhase::Skeletons);
  // (8) late per-frame callbacks.
  lifecycle_.run_late_update();
  // (9) render.
  hooks_.run(FramePhase::Render);
  // (10) end-of-frame waits.
  routines_.run_end_of_frame_pass();
  // (11) destruction, scene activation, quit.
  run_destruction();
  // Comes after destruction, so objects that were due are gone before these hooks run.
  hooks_.run(FramePhase::SceneActivation);
  // Last in the frame, so a frame in which quitting is requested still completes its other phases.
  if (quit_requested()) run_quit();
}

// The order matters: callbacks act before the physics step, contacts are reported after it, and
// routines waiting for a fixed step resume once both are done.
void Engine::run_fixed_step() {
  lifecycle_.run_fixed_update();
  hooks_.run(FramePhase::PhysicsStep);
  hooks_.run(FramePhase::ContactCallbacks);
  routines_.run_fixed_step_pass();
}

void Engine::run_destruction() {
  // Read once for the whole pass. A destroy queued by a callback with no delay is due at this same
  // time, so it is handled before the loop ends.
  const double now = time_.time_precise();
  // Destroy callbacks may queue more; those due now run in this pass too.
  for (std::size_t i = 0; i < pending_destroys_.size();) {
    if (!Time::reached(now, pending_destroys_[i].due)) {
      ++i;
      continue;
    }
    // Moved out and erased before anything is destroyed, because callbacks may append to the list
    // and move its storage. The index stays, as the next entry has slid into its place.
    PendingDestroy entry = std::move(pending_destroys_[i]);
    pending_destroys_.erase(pending_destroys_.begin() + static_cast<std::ptrdiff_t>(i));
    // An entry names either an object or a component. The null check passes over a target that is
    // already gone, such as a child queued along with its parent.
    if (SceneObject* object = entry.object.get()) destroy_immediate(*object);
    if (Component* component = entry.component.get()) destroy_immediate(*component);
  }
  // The frame lists must let go of destroyed components before the memory parked by
  // destroy_immediate and free_tree is released; the other order would leave them with dangling
  // pointers.
  lifecycle_.drop_destroyed();
  dead_components_.clear();
  dead_objects_.clear();
}

void Engine::send_application_event(Callback callback, bool value) {
  for (const auto& scene : scenes_in_find_order()) {
    const auto roots = Scene(scene).root_objects();
    for (const auto& root : roots) {
      // The handle is resolved again for each root, since a callback on an earlier one may have
      // destroyed it.
      if (SceneObject* object = root.get()) lifecycle_.send_application_event(*object, callback, value);
    }
  }
}

void Engine::set_application_paused(bool paused) { send_application_event(Callback::OnApplicationPause, paused); }

void Engine::set_application_focused(bool focused) {
  send_application_event(Callback::OnApplicationFocus, focused);
}

void Engine::run_quit() {
  // Callbacks go before the hooks, so preferences changed in on_application_quit are still written
  // by the saving hook from the constructor.
  send_application_event(Callback::OnApplicationQuit, true);
  for (auto& hook : quit_hooks_) guarded_call(hook);
  running_ = false;
}

}  // namespace engine
