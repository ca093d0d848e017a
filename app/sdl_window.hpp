#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>

#include "engine/app/launch_options.hpp"
#include "engine/core/engine.hpp"

namespace desktop {

// The desktop window: opens with the launch options' size, feeds window
// events into the engine at input sampling, presents an empty frame in the
// render phase and caps the frame rate by sleeping out the rest of a frame
// (vsync is requested too).
class SdlWindow {
 public:
  static constexpr double kDefaultFrameRateCap = 60.0;

  SdlWindow();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window and wires it into the engine and its facts. Throws
  // std::runtime_error when SDL cannot open it.
  void open(engine::Engine& engine, const engine::LaunchOptions& options);
  // Sleeps until the next frame is due under the cap.
  void wait_for_next_frame();
  // Frames per second at most; 0 or less removes the cap.
  void set_frame_rate_cap(double frames_per_second) { frame_rate_cap_ = frames_per_second; }

 private:
  using SteadyTime = std::chrono::steady_clock::time_point;

  void pump_events();
  void on_window_event(const SDL_WindowEvent& event);
  void set_paused(bool paused);
  void update_screen_size();
  void present();

  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  };

  engine::Engine* engine_ = nullptr;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  double frame_rate_cap_ = kDefaultFrameRateCap;
  SteadyTime next_frame_{};
  bool paused_ = false;
};

}  // namespace desktop
