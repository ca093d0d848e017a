#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/gl_backend.hpp"

struct SDL_Window;

namespace engine {
class Engine;
}

namespace engine::render {

struct WindowOptions {
  std::string title = "Game";
  int width = 1280;
  int height = 720;
  bool hidden = false;  // tests draw without showing the window
};

// The one SDL2 window with its GL context (3.3 core, else ES 3.0; an 8-bit
// stencil buffer; swap interval 1 when the driver allows it) and a 60 Hz frame
// cap on top. SDL installs no signal handlers: SIGINT and SIGTERM belong to the
// run loop. Construction throws InvalidOperationError when no window or
// context can be made.
class Window {
 public:
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // A GL backend on this window's context; its present() swaps this window.
  std::shared_ptr<GlBackend> make_backend();
  bool is_gles() const { return gles_; }
  int drawable_width() const;
  int drawable_height() const;

  // Dots per inch of the window's display, when SDL knows it.
  std::optional<float> display_dpi() const;

  // Drains SDL's window events into the engine: close -> request_quit, focus
  // lost/gained -> set_application_focused(false/true), minimized or hidden ->
  // set_application_paused(true), restored or shown -> (false); pause goes out
  // on change only (minimize and hide can both arrive for one change). Returns
  // true when the drawable size changed since the last call (the caller then
  // updates the screen size).
  bool pump_events(Engine& engine);
  // Presents the frame.
  void swap();
  // Sleeps until the next frame is due at 60 Hz. After a stall (a drag of the
  // window, a breakpoint) it counts afresh instead of racing to catch up.
  void wait_for_next_frame();
  // "Never sleep": the screen saver stays off.
  void set_screen_saver_enabled(bool enabled);

 private:
  void release();
  void set_paused(Engine& engine, bool paused);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool paused_ = false;
  int last_width_ = 0;
  int last_height_ = 0;
  std::chrono::steady_clock::time_point next_frame_;
};

}  // namespace engine::render
