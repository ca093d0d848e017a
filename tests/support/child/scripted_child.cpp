#include "support/child/scripted_child.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/android/native_registry.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "registration.hpp"
#include "sdk/android/android_stand_ins.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace test_support {

namespace {

engine::EngineConfig shipped_game(const std::string& data, const std::string& start_scene) {
  engine::EngineConfig config;
  config.start_scene = start_scene;
  config.asset_root = GAME_ASSET_ROOT;
  config.load_build_list = true;
  // Read from asset_root, so that must be set first.
  config.layer_names = engine::read_build_layers(config.asset_root);
  config.persistent_data_path = data;
  config.default_dt = ScriptedChild::kFrameTime;
  config.start_scene = start_scene;
  return config;
}

bool voice_playing(std::string_view line) {
  return KWO::Audio::AudioControllerBase::GetGroup(static_cast<int>(KWO::StreamGroup::VOICE))
             .FindPlaying(line, true) != nullptr;
}

}  // namespace

// Members initialise in declaration order: the data folder exists before the engine takes its
// path, and with a start scene named the offers are left out before the engine is built.
// Destruction runs the other way, so the recorder and injector go before the engine they refer to,
// and the engine before its folder.
ScriptedChild::ScriptedChild(Options options, const std::function<void(engine::Engine&)>& before_boot)
    : offers_left_out_(options.start_scene.empty() ? nullptr : std::make_unique<KWO::SceneOffersLeftOut>()),
      engine_(shipped_game(data_.path(), options.start_scene)), render_(engine_, std::make_shared<engine::render::NullBackend>()) {
  // Seeded before anything is attached, as the run loop seeds it: the
  // services' set-up draws from it, and a replay draws the same numbers.
  engine_.random().seed(options.seed);
  engine_.module_state<engine::ui::UiSystem>().attach(render_);
  // The plug-ins answer at once, as the shipped stand-in settings have them.
  engine::sdk::android::install_android_stand_ins(engine_.module_state<engine::android::NativeRegistry>(), engine_,
                                                  {.delivery = engine::android::DeliveryMode::Synchronous});
  app::attach_services(engine_);
  // Runs once the services are attached but before the boot scene loads, so preferences set here
  // are in place when it starts; an empty function is skipped.
  if (before_boot) before_boot(engine_);
  // As the run loop boots: the boot scene first, then every change is logged.
  engine_.scenes().boot();
  // The listener is added after the boot, so the first scene has to be logged by hand.
  scene_log_ = fmt::format("scene: {}\n", active_scene());
  engine_.active_scene_changed().add(
      [this](const engine::Scene&, const engine::Scene& next) { scene_log_ += fmt::format("scene: {}\n", next.name()); });
}

std::string ScriptedChild::active_scene() const { return engine_.active_scene().name(); }

engine::SceneObject* ScriptedChild::find(std::string_view name_or_path) const { return engine_.find(name_or_path); }

engine::SceneObject* ScriptedChild::find_tagged(std::string_view tag) const { return engine_.find_with_tag(tag); }

engine::Vector2 ScriptedChild::screen_point(engine::Vector3 world) const {
  const engine::Camera* camera = engine::Camera::main_camera();
  if (camera == nullptr) throw std::logic_error("no main camera to see a world point through");
  const engine::Vector3 screen = camera->world_to_screen(world);
  return {screen.x, screen.y};
}

bool ScriptedChild::on_screen(engine::Vector2 at, float margin) const {
  const auto& screen = engine_.facts().screen();
  const auto width = static_cast<float>(screen.width());
  const auto height = static_cast<float>(screen.height());
  // Both edges count as inside. On a screen 1000 pixels wide, a margin of 0.1 accepts x from 100
  // to 900.
  return at.x >= margin * width && at.x <= (1 - margin) * width && at.y >= margin * height &&
         at.y <= (1 - margin) * height;
}

engine::Rect ScriptedChild::screen_rect(const engine::ui::RectTransform& rect) const {
  auto* canvas = rect.object().get_component_in_parent<engine::ui::Canvas>();
  if (canvas == nullptr) throw std::logic_error("the rect is under no canvas");
  return canvas->root_canvas().screen_rect(rect);
}

engine::Vector2 ScriptedChild::screen_point(const engine::SceneObject& object) const {
  // A UI object is placed through its canvas, not the main camera; anything else falls back to its
  // world position, which throws when there is no main camera.
  if (const auto* rect = engine::ui::rect_of(object.transform())) return screen_rect(*rect).center();
  return screen_point(object.transform().position());
}

void ScriptedChild::step(int frames) { engine_.step_frames(frames, kFrameTime); }

void ScriptedChild::press(engine::Vector2 at) { input_.press(at); }

void ScriptedChild::move(engine::Vector2 to) { input_.move(to); }

void ScriptedChild::release(engine::Vector2 at) { input_.release(at); }

// The step gives the press a frame of its own. The release is only queued on return, so a caller
// that checks the tap's effect has to step once more.
void ScriptedChild::tap(engine::Vector2 at) {
  press(at);
  step();
  release(at);
}

::testing::AssertionResult ScriptedChild::tap(std::string_view name_or_path) {
  const engine::SceneObject* object = find(name_or_path);
  if (object == nullptr) {
    return ::testing::AssertionFailure() << "no '" << name_or_path << "' to tap in scene " << active_scene();
  }
  tap(screen_point(*object));
  return ::testing::AssertionSuccess();
}

void ScriptedChild::drag(std::span<const engine::Vector2> path, int frames_per_segment) {
  if (path.empty()) return;
  press(path.front());
  for (std::size_t i = 1; i < path.size(); ++i) {
    for (int frame = 1; frame <= frames_per_segment; ++frame) {
      step();
      const float t = static_cast<float>(frame) / static_cast<float>(frames_per_segment);
      move(engine::Vector2::lerp(path[i - 1], path[i], t));
    }
  }
  step();
  release(path.back());
}

void ScriptedChild::swipe(engine::Vector2 from, engine::Vector2 to, int frames) {
  const engine::Vector2 path[] = {from, to};
  drag(path, frames);
}

void ScriptedChild::key(engine::KeyCode key) {
  input_.key_down(key);
  step();
  input_.key_up(key);
}

void ScriptedChild::text(std::string typed) { input_.type(std::move(typed)); }

::testing::AssertionResult ScriptedChild::wait_until(std::string_view step, const std::function<bool()>& condition,
                                                     int frames) {
  // Failure is returned rather than raised, so the caller chooses between a fatal and a non-fatal
  // check.
  if (engine_.step_until(condition, frames)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "waited " << frames << " frames for " << step << " in scene "
                                       << active_scene() << " (frame " << engine_.time().frame_count() << ")";
}

::testing::AssertionResult ScriptedChild::wait_for_scene(std::string_view scene, int frames) {
  // The name alone is not enough: the scene can already be active while a transition still runs.
  return wait_until(
      fmt::format("scene {} active with no transition running", scene),
      [&] { return active_scene() == scene && !KWO::SceneLoaderBase::IsLoadingLevel(); }, frames);
}

::testing::AssertionResult ScriptedChild::wait_fade_gone(int frames) {
  return wait_until("the fade to be gone", [&] { return find("FadeScreen(Clone)") == nullptr; }, frames);
}

::testing::AssertionResult ScriptedChild::wait_present(std::string_view name_or_path, int frames) {
  return wait_until(fmt::format("'{}' to be present", name_or_path),
                    [&] { return find(name_or_path) != nullptr; }, frames);
}

::testing::AssertionResult ScriptedChild::wait_active(std::string_view name_or_path, int frames) {
  return wait_until(
      fmt::format("'{}' to be active", name_or_path),
      [&] {
        // Looked up afresh on each check, as the object may appear or be replaced during the wait.
        const engine::SceneObject* object = find(name_or_path);
        return object != nullptr && object->active_in_hierarchy();
      },
      frames);
}

::testing::AssertionResult ScriptedChild::wait_voice_started(std::string_view line, int frames) {
  return wait_until(fmt::format("voice line '{}' to start", line), [&] { return voice_playing(line); }, frames);
}

::testing::AssertionResult ScriptedChild::wait_voice_ended(std::string_view line, int frames) {
  // Also holds for a line that has not started yet, so wait for the start first.
  return wait_until(fmt::format("voice line '{}' to end", line), [&] { return !voice_playing(line); }, frames);
}

::testing::AssertionResult ScriptedChild::wait_tween_done(engine::tw::Tween tween, int frames) {
  return wait_until("a tween to be done", [&] { return !tween.is_active(); }, frames);
}

std::string ScriptedChild::recording() {
  // Flushed so that events the recorder still holds are in the text.
  recorder_.flush();
  return recorded_.str();
}

std::filesystem::path ScriptedChild::keep_run(std::string_view name) {
  const char* chosen = std::getenv("CHILD_RUNS_DIR");
  const std::filesystem::path folder = chosen != nullptr ? chosen : CHILD_RUNS_DIR;
  std::filesystem::create_directories(folder);
  const std::filesystem::path script = folder / fmt::format("{}.input", name);
  // The stream is a temporary that closes at the end of the statement, so the script is written
  // out before its path is returned; an earlier run of the same name is overwritten.
  std::ofstream(script) << recording() << fmt::format("# frames {}\n", engine_.time().frame_count());
  std::ofstream(folder / fmt::format("{}.scenes", name)) << scene_log_;
  return script;
}

}  // namespace test_support
