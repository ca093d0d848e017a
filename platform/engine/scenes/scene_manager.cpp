/*
 * Queues scene loads and unloads and carries them out at one fixed point of the frame. The public
 * request methods only append to the queue; the hook registered in the constructor advances the
 * waiting requests and activates those that are ready, strictly from the front. The boot load
 * skips the queue but shares activate_single and populate with the others. The list of loaded
 * scenes and the active scene live in the Engine, and this class edits them directly, so the order
 * of list changes, callbacks and events within each activation matters.
 */
#include "engine/scenes/scene_manager.hpp"

#include <algorithm>

#include "engine/text/utf8.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/data/asset.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

namespace {

// Summed frame times can fall just short of a duration: adding 0.1 ten times in doubles gives
// 0.9999999999999999, which would delay a one-second load by a frame.
constexpr double kTolerance = 1e-9;

void run_guarded(const std::vector<std::function<void()>>& hooks) {
  for (const auto& hook : hooks) guarded_call(hook);
}

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  // Registered before the early return below, so requests also work when the build list is
  // supplied later through set_build_settings. The hook captures this, hence its removal in the
  // destructor.
  hook_id_ = engine_.hooks().add(FramePhase::SceneActivation, [this] { run_activation_step(); });
  if (!engine_.config().load_build_list) return;
  std::string error;
  build_ = BuildSettings::read(fs::join(engine_.resources().asset_root(), "BuildSettings.json"), &error);
  if (!build_) log_error("The build list could not be read: " + error);
}

SceneManager::~SceneManager() { engine_.hooks().remove(hook_id_); }

void SceneManager::boot() {
  if (booted_) return;
  // Set before any hook runs, so a hook that calls boot again returns at once.
  booted_ = true;
  run_guarded(before_first_);
  // Looked at after the first hooks, so a build list set by one of them is the one that boots.
  // Without a list, or with an empty one, no scene loads but the later hooks still run.
  if (build_ && build_->count() > 0) {
    const std::string& start = engine_.config().start_scene;
    int index = start.empty() ? 0 : build_->index_of(start);
    if (index < 0) {
      log_error("The start scene '" + start + "' is not in the build list; starting with its first scene.");
      index = 0;
    }
    activate_single(index, nullptr, true);
  }
  run_guarded(after_first_);
}

int SceneManager::checked_build_index(std::string_view name) const {
  const int index = build_index_of(name);
  if (index < 0) {
    log_error("Scene '" + std::string(name) +
              "' couldn't be loaded because it has not been added to the build list.");
  }
  return index;
}

std::shared_ptr<SceneOperation> SceneManager::load_async(std::string_view name, LoadSceneMode mode) {
  const int index = checked_build_index(name);
  if (index < 0) return nullptr;
  auto operation = std::make_shared<SceneOperation>();
  // The index and duration are fixed at the time of the request; a later set_load_duration affects
  // only later requests.
  queue_.push_back(Request{operation, nullptr, index, mode, engine_.time().frame_count(), duration_of(index)});
  return operation;
}

bool SceneManager::load(std::string_view name) {
  const int index = checked_build_index(name);
  if (index < 0) return false;
  // With no operation the request never waits: ready accepts it as soon as it reaches the front,
  // even in the frame that made it.
  queue_.push_back(Request{nullptr, nullptr, index, LoadSceneMode::Single, engine_.time().frame_count()});
  return true;
}

std::shared_ptr<SceneOperation> SceneManager::unload_async(const Scene& scene) {
  if (!can_unload(scene.state())) return nullptr;
  auto operation = std::make_shared<SceneOperation>();
  queue_.push_back(Request{operation, scene.state(), -1, LoadSceneMode::Single, engine_.time().frame_count()});
  return operation;
}

std::shared_ptr<SceneOperation> SceneManager::unload_async(std::string_view name) {
  return unload_async(Scene(loaded_state(name)));
}

Scene SceneManager::create_scene(std::string_view name) {
  if (loaded_state(name)) {
    log_error("A scene named '" + std::string(name) + "' is already loaded.");
    return {};
  }
  // Build index -1 marks a scene that comes from no build list entry.
  auto scene = std::make_shared<SceneState>(std::string(name), -1, false);
  engine_.loaded_scenes_.push_back(scene);
  return Scene(scene);
}

bool SceneManager::set_active(const Scene& scene) { return engine_.set_active_scene(scene); }

Scene SceneManager::active() const { return engine_.active_scene(); }

std::size_t SceneManager::loaded_count() const { return engine_.loaded_scene_count(); }

Scene SceneManager::loaded_at(std::size_t index) const { return engine_.loaded_scene_at(index); }

Scene SceneManager::by_name(std::string_view name) const { return Scene(loaded_state(name)); }

void SceneManager::move_to_scene(SceneObject& root, const Scene& scene) { engine_.move_to_scene(root, scene); }

float SceneManager::time_since_load() const { return engine_.time().time_since_level_load(); }

void SceneManager::set_load_duration(std::string_view name, double seconds) {
  const int index = checked_build_index(name);
  if (index >= 0) durations_[index] = seconds;
}

double SceneManager::duration_of(int build_index) const {
  const auto it = durations_.find(build_index);
  return it == durations_.end() ? default_duration_ : it->second;
}

std::shared_ptr<SceneState> SceneManager::loaded_state(std::string_view name) const {
  for (const auto& scene : engine_.loaded_scenes_) {
    if (text::iequals(scene->name, name)) return scene;
  }
  return nullptr;
}

bool SceneManager::can_unload(const std::shared_ptr<SceneState>& scene) const {
  // Demanding more than one loaded scene means an unload always leaves another one for
  // activate_unload to make active.
  return scene && scene->loaded && !scene->persistent && engine_.loaded_scenes_.size() > 1;
}

// Step 11: every waiting request advances by this frame's unscaled time; the
// queue's head activates while it is ready, so a held request holds back the
// later ones.
void SceneManager::run_activation_step() {
  const int frame = engine_.time().frame_count();
  // All waiting requests advance, not just the front one, so two one-second loads requested
  // together both finish after about one second. Those made this frame start counting in the next.
  for (Request& request : queue_) {
    if (request.requested_frame < frame) advance(request);
  }
  while (!queue_.empty() && ready(queue_.front())) {
    // Taken off the queue before it activates, because callbacks may queue more requests. A direct
    // load added that way can still run in this loop once it reaches the front.
    const Request request = std::move(queue_.front());
    queue_.pop_front();
    activate(request);
  }
}

void SceneManager::advance(Request& request) const {
  if (!request.operation || request.unload) return;
  request.elapsed += engine_.time().unscaled_delta_time();
  // A duration of zero or less counts as finished, which also avoids dividing by zero. Half a
  // second into a two-second load the fraction is 0.25 and the progress 0.225.
  const double fraction = request.duration <= 0 ? 1.0 : std::min(1.0, request.elapsed / request.duration);
  request.operation->set_progress(SceneOperation::kLoadedProgress * static_cast<float>(fraction));
}

bool SceneManager::ready(const Request& request) const {
  if (!request.operation) return true;
  // A request with an operation waits at least until the next frame, even with zero duration, so
  // the caller has time to attach handlers or hold the activation.
  if (request.requested_frame >= engine_.time().frame_count()) return false;
  if (request.unload) return true;
  return request.elapsed + kTolerance >= request.duration && request.operation->allow_scene_activation();
}

void SceneManager::activate(const Request& request) {
  if (request.unload) {
    activate_unload(request.unload);
  } else if (request.mode == LoadSceneMode::Single) {
    activate_single(request.build_index, request.operation.get());
  } else {
    activate_additive(request.build_index, request.operation.get());
  }
  if (request.operation) request.operation->complete();
}

// The boot load has no old scene: the engine's empty start-up scene leaves
// silently and objects made before boot move into the boot scene.
void SceneManager::activate_single(int build_index, SceneOperation* operation, bool boot) {
  // A copy, since leave_loaded_list erases from the engine's own list. It also keeps the old
  // states alive until their events have been raised.
  const auto old_scenes = engine_.loaded_scenes_;
  const Scene previous = boot ? Scene() : Scene(engine_.active_scene_);
  if (!boot) destroy_scene_objects(old_scenes);
  // Every old scene leaves the list before the first unload event, so no handler finds some of
  // them still loaded.
  for (const auto& scene : old_scenes) leave_loaded_list(scene);
  if (!boot) {
    for (const auto& scene : old_scenes) scene_unloaded_.raise(Scene(scene));
  }
  const auto scene = populate(build_index, operation);
  if (boot) {
    for (const auto& old : old_scenes) {
      // Walks a copy of the roots, so that taking them out of the old scene cannot disturb the
      // loop.
      for (SceneObject* root : std::vector(old->roots)) {
        engine_.remove_root(*root);
        engine_.place_root(*root, scene);
      }
    }
  }
  // Switched only after populate, so the new scene's creation and enable callbacks run before
  // active_scene_ points to it. The load time is marked before the events, so their handlers
  // already read the new one.
  engine_.active_scene_ = scene;
  engine_.time_.mark_level_loaded();
  engine_.active_scene_changed_.raise(previous, Scene(scene));
  scene_loaded_.raise(Scene(scene), LoadSceneMode::Single);
}

// Leaves the active scene and the time since load as they are.
void SceneManager::activate_additive(int build_index, SceneOperation* operation) {
  const auto scene = populate(build_index, operation);
  scene_loaded_.raise(Scene(scene), LoadSceneMode::Additive);
}

void SceneManager::activate_unload(const std::shared_ptr<SceneState>& scene) {
  // Checked again because requests activated since this one was queued may have unloaded the scene
  // or left it as the last one.
  if (!can_unload(scene)) return;
  destroy_scene_objects({scene});
  leave_loaded_list(scene);
  if (engine_.active_scene_ == scene) {
    // The scene latest in load order takes over, and handlers hear of that change before the
    // unload event.
    engine_.active_scene_ = engine_.loaded_scenes_.back();
    engine_.active_scene_changed_.raise(Scene(scene), Scene(engine_.active_scene_));
  }
  scene_unloaded_.raise(Scene(scene));
}

// A fresh scene from its file: the operation hears that the scene is ready,
// objects are made with callbacks held, then every creation callback of the
// scene runs, then every enable callback.
std::shared_ptr<SceneState> SceneManager::populate(int build_index, SceneOperation* operation) {
  if (operation) operation->report_ready_to_activate();
  const BuildSettings::Entry& entry = build_->entry(build_index);
  auto scene = std::make_shared<SceneState>(entry.name, build_index, false);
  scene->path = entry.file;
  engine_.loaded_scenes_.push_back(scene);
  engine_.staged_scene_ = scene;
  engine_.activation_held_ = true;
  if (loader_) {
    const std::string file = fs::join(engine_.resources().asset_root(), entry.file);
    // The guard keeps a failing loader from skipping the lines below, which release the hold and
    // clear the staged scene. Whatever was loaded by then is still activated.
    guarded_call([&] { loader_->populate(engine_, Scene(scene), file); });
  }
  engine_.activation_held_ = false;
  // Copied because the callbacks run by activate may add roots to the scene.
  const std::vector<SceneObject*> roots = scene->roots;
  engine_.lifecycle_.activate(roots);
  engine_.staged_scene_ = nullptr;
  return scene;
}

// Disable pass, then destroy pass, over every tree of the scenes (load
// order); trees that callbacks made meanwhile get their own passes.
void SceneManager::destroy_scene_objects(const std::vector<std::shared_ptr<SceneState>>& scenes) {
  std::vector<SceneObject*> roots;
  for (const auto& scene : scenes) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
  engine_.lifecycle_.destroy_trees(roots);
  for (const auto& scene : scenes) {
    // Each turn must take the front root off the list, or the loop would not end. Roots already
    // marked destroyed by the passes above only need freeing; those added by callbacks meanwhile
    // still need the full destruction.
    while (!scene->roots.empty()) {
      SceneObject& root = *scene->roots.front();
      if (root.is_destroyed()) {
        engine_.free_tree(root);
      } else {
        engine_.destroy_immediate(root);
      }
    }
  }
  engine_.lifecycle_.drop_destroyed();
}

void SceneManager::leave_loaded_list(const std::shared_ptr<SceneState>& scene) {
  // The state is shared with Scene handles, so the flag tells holders that it is gone and makes
  // can_unload refuse it from now on.
  scene->loaded = false;
  std::erase(engine_.loaded_scenes_, scene);
}

}  // namespace engine
