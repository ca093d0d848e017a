#pragma once

#include <memory>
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
// stencil buffer; swap interval 1, else a 60 fps sleep). Construction throws
// InvalidOperationError when no window or context can be made.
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

  // Drains SDL's window events into the engine: close -> request_quit, focus
  // lost/gained -> set_application_focused(false/true), minimized/restored ->
  // set_application_paused(true/false). Returns true when the drawable size
  // changed since the last call (the caller then updates the screen size).
  bool pump_events(Engine& engine);
  // Presents the frame, sleeping out the rest of 1/60 s when vsync is off.
  void swap();
  // "Never sleep": the screen saver stays off.
  void set_screen_saver_enabled(bool enabled);

 private:
  void release();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool vsync_ = false;
  int last_width_ = 0;
  int last_height_ = 0;
  std::uint64_t last_swap_ticks_ = 0;
};

}  // namespace engine::render
