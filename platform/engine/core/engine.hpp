#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/app/application_facts.hpp"
#include "engine/core/build_info.hpp"
#include "engine/core/event.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/main_thread_queue.hpp"
#include "engine/core/named_timers.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform_store.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/time/time_zone.hpp"
#include "engine/time/wall_clock.hpp"

namespace engine {

class AudioSystem;
class PreferenceStore;
class Resources;
class SceneManager;

struct EngineConfig {
  std::string initial_scene_name = "Main";
  double default_dt = 1.0 / 60.0;
  // Layer names by index beyond 0 "Default" (e.g. {4, "Water"}).
  std::vector<std::pair<int, std::string>> layer_names;
  const Clock* clock = nullptr;  // real time; null reads the frame clocks
  // Content: the assets folder (empty: "assets" next to the executable, else
  // the source tree's); whether boot reads its BuildSettings.json; the boot
  // scene's name (empty: build index 0).
  std::string asset_root;
  // Files made by the build (placeholder art), searched after the asset root
  // as if they were there; empty: none.
  std::string generated_asset_root = std::string(BuildInfo::kDefaultGeneratedAssetRoot);
  bool load_build_list = false;
  std::string start_scene;
  // Folder of prefs.sqlite3 (empty: the facts' persistent data path).
  std::string persistent_data_path;
};

// Owns all engine state: scenes, objects, clocks, queues and the run-time
// side of the registries. One per application (one per test); the latest
// constructed is the current engine that free accessors reach.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* current_or_null();

  // Objects.
  SceneObject& create_object(std::string name, Transform* parent = nullptr);
  // An object in no scene: never active in the hierarchy, invisible to finds,
  // no callbacks. Children created under it are detached too. Templates keep
  // their trees this way.
  SceneObject& create_detached_object(std::string name);
  // create_object with a transform subtype T (the UI's rect transform) as the
  // object's transform.
  template <class T>
  SceneObject& create_object_with_transform(std::string name, Transform* parent = nullptr);
  // The same for a transform type known by its registration (authored data,
  // clones); throws unless the type creates a Transform.
  SceneObject& create_object_with_transform(std::string name, Transform* parent, const TypeInfo& transform_type);
  SceneObject& create_detached_object_with_transform(std::string name, const TypeInfo& transform_type);
  // Puts a detached tree under `parent` (into its scene) or, without a parent,
  // as the last root of `scene`, running no callbacks: the caller activates it
  // through lifecycle().activate once it is placed.
  void place_detached(SceneObject& root, const Scene& scene, Transform* parent);
  // Deferred to the end of the frame (or after a delay in scaled seconds).
  void destroy(SceneObject& object, float delay = 0);
  void destroy(Component& component, float delay = 0);
  void destroy_immediate(SceneObject& object);
  void destroy_immediate(Component& component);
  // On a root object moves its tree to the persistent scene; elsewhere warns.
  void dont_destroy_on_load(SceneObject& object);

  // Scenes.
  Scene active_scene() const { return Scene(active_scene_); }
  Scene persistent_scene() const { return Scene(persistent_scene_); }
  std::size_t loaded_scene_count() const { return loaded_scenes_.size(); }
  Scene loaded_scene_at(std::size_t index) const { return Scene(loaded_scenes_.at(index)); }
  Scene scene_by_name(std::string_view name) const;
  // A loaded scene that is not the persistent one; raises active_scene_changed.
  bool set_active_scene(const Scene& scene);
  void move_to_scene(SceneObject& root, const Scene& scene);
  Event<Scene, Scene>& active_scene_changed() { return active_scene_changed_; }

  // Finds over the loaded scenes (load order), then the persistent scene.
  SceneObject* find(std::string_view name_or_path) const;
  SceneObject* find_with_tag(std::string_view tag) const;
  std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
  template <class T>
  T* find_object_of_type(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> find_objects_of_type(bool include_inactive = false) const;
  // Visits every object of every loaded scene, then the persistent scene, pre-order.
  template <class Visit>
  void for_each_object(Visit&& visit) const;

  // Layers 0..31 with names.
  std::string layer_to_name(int layer) const;
  int name_to_layer(std::string_view name) const;  // -1 when unknown

  // Clocks and the frame loop.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  NamedTimers& timers() { return timers_; }
  FrameHooks& hooks() { return hooks_; }
  // Clips playing through sources, the listener and the output backend.
  AudioSystem& audio() { return *audio_; }
  MainThreadQueue& main_thread_queue() { return main_thread_queue_; }
  // Early slot of step 5: subscribers in subscription order, before the Start pass.
  Event<>& early_slot() { return early_slot_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  // True while the scene manager fills a scene: its objects wait for the
  // manager's one batch of callbacks.
  bool activation_held() const { return activation_held_; }

  // Scene loading, the resources folder and the preference store.
  SceneManager& scenes() { return *scenes_; }
  Resources& resources() { return *resources_; }
  // Opened on first use; saved by a quit hook after the quit callbacks.
  PreferenceStore& prefs();
  const EngineConfig& config() const { return config_; }

  // Application facts, the shared random generator, the wall clock and the
  // time zone (the system ones unless replaced; null throws ArgumentNullError).
  ApplicationFacts& facts() { return facts_; }
  const ApplicationFacts& facts() const { return facts_; }
  Random& random() { return random_; }
  const WallClock& wall_clock() const { return *wall_clock_; }
  void set_wall_clock(std::unique_ptr<WallClock> clock);
  const TimeZone& time_zone() const { return *time_zone_; }
  void set_time_zone(std::unique_ptr<TimeZone> zone);

  // One frame with the configured dt (the real clock's elapsed time when a
  // clock is configured); false once the loop has ended.
  bool step();
  bool step(double dt);
  void step_frames(int frames, double dt);
  bool step_until(const std::function<bool()>& predicate, int max_frames);
  void run_for(double seconds, double dt);
  bool is_running() const { return running_; }

  // Application events (the window sends these; tests simulate them).
  void set_application_paused(bool paused);
  void set_application_focused(bool focused);
  // The request lives in the facts, so a quit asked for there ends the loop too.
  void request_quit() { facts_.request_quit(); }
  bool quit_requested() const { return facts_.quit_requested(); }
  // Run after the quit callbacks, in registration order.
  void add_quit_hook(std::function<void()> hook) { quit_hooks_.push_back(std::move(hook)); }
  // Run first when the engine is destroyed, latest first, while its scenes and
  // module states are all alive: a module's background threads stop here, so
  // none of them calls into a state that is already gone.
  void add_teardown_hook(std::function<void()> hook) { teardown_hooks_.push_back(std::move(hook)); }

  // Per-engine state of a platform module (the render world, ...), built as
  // T(Engine&) on first use and destroyed with the engine, after its objects.
  template <class T>
  T& module_state();
  // Builds the module state as T(Engine&, args...) instead (say, on a test's
  // transport). Throws InvalidOperationError when this engine has one already.
  template <class T, class... Args>
  T& emplace_module_state(Args&&... args);

 private:
  friend class SceneObject;
  friend class Transform;
  friend class SceneManager;

  SceneObject& create_object(std::string name, Transform* parent, TransformPtr transform,
                             const TypeInfo& type);
  SceneObject& create_detached_object(std::string name, TransformPtr transform, const TypeInfo& type);
  void run_frame(double dt);
  void run_fixed_step();
  void run_destruction();
  void run_quit();
  void send_application_event(Callback callback, bool value);
  void place_root(SceneObject& object, const std::shared_ptr<SceneState>& scene);
  void remove_root(SceneObject& object);
  void reparent(SceneObject& object, Transform* parent);
  int sibling_index(const SceneObject& object) const;
  void set_sibling_index(SceneObject& object, int index);
  void free_tree(SceneObject& root);
  std::vector<std::shared_ptr<SceneState>> scenes_in_find_order() const;
  static void assign_scene(SceneObject& object, const std::shared_ptr<SceneState>& scene);

  EngineConfig config_;
  Engine* previous_current_ = nullptr;
  Time time_;
  Lifecycle lifecycle_;
  RoutineScheduler routines_{time_};
  NamedTimers timers_{time_};
  FrameHooks hooks_;
  std::unique_ptr<AudioSystem> audio_;  // after hooks_: it removes its hook when it goes
  MainThreadQueue main_thread_queue_;
  Event<> early_slot_;
  Event<Scene, Scene> active_scene_changed_;
  ApplicationFacts facts_;
  Random random_;
  std::unique_ptr<WallClock> wall_clock_;
  std::unique_ptr<TimeZone> time_zone_;

  std::unordered_map<std::type_index, std::shared_ptr<void>> module_states_;
  std::vector<std::shared_ptr<SceneState>> loaded_scenes_;
  std::shared_ptr<SceneState> active_scene_;
  std::shared_ptr<SceneState> persistent_scene_;
  // Before every owner of objects: it outlives their transforms.
  TransformStore transforms_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::uint64_t next_instance_id_ = 1;
  // While a scene is staged (the scene manager fills it), new root objects go
  // to it; while activation is held they get no callbacks yet.
  std::shared_ptr<SceneState> staged_scene_;
  bool activation_held_ = false;

  struct PendingDestroy {
    Ref<SceneObject> object;
    Ref<Component> component;
    double due;
  };
  std::vector<PendingDestroy> pending_destroys_;
  std::vector<std::unique_ptr<SceneObject>> dead_objects_;
  std::vector<ComponentPtr> dead_components_;
  std::vector<std::function<void()>> quit_hooks_;
  std::vector<std::function<void()>> teardown_hooks_;
  double last_clock_seconds_ = 0;
  bool first_frame_ = true;
  bool running_ = true;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SceneManager> scenes_;
};

}  // namespace engine

#include "engine/core/engine_inl.hpp"
