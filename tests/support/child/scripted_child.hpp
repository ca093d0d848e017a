#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/input/input_recorder.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/render_system.hpp"
#include "service/core/scenes/scene_offers_left_out.hpp"
#include "support/temp_folder.hpp"
#include "tween/tween.hpp"

namespace engine::ui {
class RectTransform;
}

namespace test_support {

// The shipped game booted headless for an end-to-end test, as the
// executables boot it: the build list on a fresh data folder, the render step
// over the null backend with the UI (so canvases lay out and hit-test), the
// service layer's start-up hooks, a seeded random generator. The child plays
// it only through real input fed to the engine's input injector, stepping
// frames of kFrameTime as it goes, and records everything it feeds: the
// recording is an input script that `game_headless --input` replays in the
// same frames.
//
// Positions are screen pixels from the bottom left. press, move, release,
// key and text feed the next frame; the gestures step through their frames.
// Every wait steps until its condition holds, for at most `frames` frames; a
// failure names the step it waited for and the scene that was active.
class ScriptedChild {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;
  static constexpr int kWaitBudget = 600;

  struct Options {
    std::uint64_t seed = 1;
    // Empty: the build list's first scene, as the game boots; else the
    // scene `game_headless --scene` boots into.
    std::string start_scene;
  };

  // `before_boot` runs on the engine just before the boot scene loads (the
  // stored preferences a run starts with, as a data folder would hold them).
  explicit ScriptedChild(Options options, const std::function<void(engine::Engine&)>& before_boot = {});
  ScriptedChild() : ScriptedChild(Options{}) {}
  ScriptedChild(const ScriptedChild&) = delete;
  ScriptedChild& operator=(const ScriptedChild&) = delete;

  engine::Engine& engine() { return engine_; }
  const engine::LogCapture& log() const { return log_; }
  std::string active_scene() const;

  // Objects by name or path ("Canvas/Play"), or by tag; null when absent.
  engine::SceneObject* find(std::string_view name_or_path) const;
  engine::SceneObject* find_tagged(std::string_view tag) const;

  // A world point through the main camera.
  engine::Vector2 screen_point(engine::Vector3 world) const;
  // A UI rect through its canvas.
  engine::Rect screen_rect(const engine::ui::RectTransform& rect) const;
  // Where a finger touches an object: the centre of its UI rect, else its
  // position through the main camera.
  engine::Vector2 screen_point(const engine::SceneObject& object) const;
  // The point lies on the screen, at least `margin` (a share of each side)
  // inside its edges: where a child would see it.
  bool on_screen(engine::Vector2 at, float margin = 0) const;

  void step(int frames = 1);
  void press(engine::Vector2 at);
  void move(engine::Vector2 to);
  void release(engine::Vector2 at);
  // Press, one frame, release.
  void tap(engine::Vector2 at);
  // Taps the object (see screen_point); fails naming it when it is absent.
  ::testing::AssertionResult tap(std::string_view name_or_path);
  // Presses at the first point, moves through the others over
  // `frames_per_segment` frames each, releases at the last.
  void drag(std::span<const engine::Vector2> path, int frames_per_segment = 4);
  // A quick straight drag.
  void swipe(engine::Vector2 from, engine::Vector2 to, int frames = 4);
  // Key down, one frame, key up.
  void key(engine::KeyCode key);
  // Typed text (UTF-8), as the platform's text entry delivers it.
  void text(std::string typed);

  ::testing::AssertionResult wait_until(std::string_view step, const std::function<bool()>& condition,
                                        int frames = kWaitBudget);
  // The scene is active and no transition runs.
  ::testing::AssertionResult wait_for_scene(std::string_view scene, int frames = kWaitBudget);
  // The transition's fade screen is gone (it takes taps while it shows).
  ::testing::AssertionResult wait_fade_gone(int frames = kWaitBudget);
  ::testing::AssertionResult wait_present(std::string_view name_or_path, int frames = kWaitBudget);
  ::testing::AssertionResult wait_active(std::string_view name_or_path, int frames = kWaitBudget);
  // A clip of that name plays in the voice group (anywhere in a sequence).
  ::testing::AssertionResult wait_voice_started(std::string_view line, int frames = kWaitBudget);
  ::testing::AssertionResult wait_voice_ended(std::string_view line, int frames = kWaitBudget);
  ::testing::AssertionResult wait_tween_done(engine::tw::Tween tween, int frames = kWaitBudget);

  // The input script of everything fed so far.
  std::string recording();
  // "scene: NAME" for the first scene and every change, as --log-scenes prints.
  const std::string& scene_log() const { return scene_log_; }
  // Keeps the run for a replay in the build's child-runs folder (or the
  // environment's CHILD_RUNS_DIR):
  // NAME.input, the recording ending in a "# frames N" comment with the
  // frames run, and NAME.scenes, the scene log. Gives the script's path.
  std::filesystem::path keep_run(std::string_view name);

 private:
  TempFolder data_;
  engine::LogCapture log_;
  // Booted straight into a scene, the child plays it without the game's scene offers, as `--scene` does.
  std::unique_ptr<KWO::SceneOffersLeftOut> offers_left_out_;
  engine::Engine engine_;
  engine::render::RenderSystem render_;
  engine::InputInjector input_{engine_};
  std::ostringstream recorded_;
  engine::InputRecorder recorder_{engine_, kFrameTime, recorded_};
  std::string scene_log_;
};

}  // namespace test_support
