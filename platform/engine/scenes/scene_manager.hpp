#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/core/scene.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/scenes/load_scene_mode.hpp"
#include "engine/scenes/scene_operation.hpp"

namespace engine {

class Engine;
class SceneContentLoader;
class SceneObject;

// Loads, activates and unloads the scenes of the build list, owned by the
// Engine. Requests queue in order and activate at frame step 11 (see
// docs/engine.md for the exact sequences). The persistent scene is never
// loaded, unloaded, active or counted here.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Fills each loaded scene from its file; without one scenes load empty.
  void set_content_loader(std::shared_ptr<SceneContentLoader> loader) { loader_ = std::move(loader); }
  // Replaces the configured build list (tests).
  void set_build_settings(BuildSettings settings) { build_ = std::move(settings); }
  const std::optional<BuildSettings>& build_settings() const { return build_; }

  // Boot, run once before frame 1: before-first-scene hooks, the boot scene's
  // single load, after-first-scene hooks. Each hook is guarded.
  void add_before_first_scene_hook(std::function<void()> hook) { before_first_.push_back(std::move(hook)); }
  void add_after_first_scene_hook(std::function<void()> hook) { after_first_.push_back(std::move(hook)); }
  void boot();

  // Nothing (and an error logged) for a name not in the build list.
  std::shared_ptr<SceneOperation> load_async(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // A single load without an operation, activated at step 11 of this frame.
  // False (and an error logged) for a name not in the build list.
  bool load(std::string_view name);
  // Nothing when no loaded scene has that name or it is the last loaded one.
  std::shared_ptr<SceneOperation> unload_async(const Scene& scene);
  std::shared_ptr<SceneOperation> unload_async(std::string_view name);
  // An empty loaded scene, not active; invalid (and an error logged) when a
  // loaded scene has that name.
  Scene create_scene(std::string_view name);
  bool set_active(const Scene& scene);

  // Queries. Names ignore ASCII case.
  Scene active() const;
  std::size_t loaded_count() const;
  Scene loaded_at(std::size_t index) const;
  Scene by_name(std::string_view name) const;
  bool is_loaded(std::string_view name) const { return by_name(name).is_valid(); }
  void move_to_scene(SceneObject& root, const Scene& scene);

  // Build list queries (an empty list without one).
  int build_count() const { return build_ ? build_->count() : 0; }
  std::string build_name_at(int index) const { return build_ ? build_->name_at(index) : std::string(); }
  int build_index_of(std::string_view name) const { return build_ ? build_->index_of(name) : -1; }
  bool can_load(std::string_view name) const { return build_index_of(name) >= 0; }

  // Scaled seconds since the last single load (or the boot load) activated.
  float time_since_load() const;

  Event<Scene, LoadSceneMode>& scene_loaded() { return scene_loaded_; }
  Event<Scene>& scene_unloaded() { return scene_unloaded_; }

  // Test control: unscaled seconds a load takes, per build-list name or for
  // every load without its own (default 0).
  void set_load_duration(std::string_view name, double seconds);
  void set_default_load_duration(double seconds) { default_duration_ = seconds; }

 private:
  struct Request {
    std::shared_ptr<SceneOperation> operation;  // null for a direct load
    std::shared_ptr<SceneState> unload;         // set for an unload
    int build_index = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    int requested_frame = 0;
    double duration = 0;
    double elapsed = 0;
  };

  void run_activation_step();
  void advance(Request& request) const;
  bool ready(const Request& request) const;
  void activate(const Request& request);
  // The operation (null for the boot and direct loads) hears when the scene is ready.
  void activate_single(int build_index, SceneOperation* operation, bool boot = false);
  void activate_additive(int build_index, SceneOperation* operation);
  void activate_unload(const std::shared_ptr<SceneState>& scene);
  std::shared_ptr<SceneState> populate(int build_index, SceneOperation* operation);
  void destroy_scene_objects(const std::vector<std::shared_ptr<SceneState>>& scenes);
  void leave_loaded_list(const std::shared_ptr<SceneState>& scene);
  bool can_unload(const std::shared_ptr<SceneState>& scene) const;
  int checked_build_index(std::string_view name) const;
  double duration_of(int build_index) const;
  std::shared_ptr<SceneState> loaded_state(std::string_view name) const;

  Engine& engine_;
  std::shared_ptr<SceneContentLoader> loader_;
  std::optional<BuildSettings> build_;
  std::vector<std::function<void()>> before_first_;
  std::vector<std::function<void()>> after_first_;
  std::deque<Request> queue_;
  std::map<int, double> durations_;
  double default_duration_ = 0;
  FrameHooks::HookId hook_id_ = 0;
  bool booted_ = false;
  Event<Scene, LoadSceneMode> scene_loaded_;
  Event<Scene> scene_unloaded_;
};

}  // namespace engine
