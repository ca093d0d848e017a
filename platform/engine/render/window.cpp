/*
 * Opens an SDL window with a GL context and connects it to the engine. The constructor tries
 * desktop GL and then GLES, and release() undoes whatever was built. Once running, pump_events()
 * passes input and window changes to the engine, the backend from make_backend() presents through
 * swap(), and wait_for_next_frame() paces the loop.
 */
#include "engine/render/window.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <thread>

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/input/sdl_input.hpp"

namespace engine::render {

namespace {

// Cast to the clock's own ticks so that it can be added to next_frame_.
constexpr auto kFramePeriod =
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / 60.0));

// Must run before SDL_CreateWindow, because SDL chooses the window's pixel format from these
// attributes.
void request_context(bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

Window::Window(const WindowOptions& options) {
  // Set before the init, since SDL reads this hint while starting up.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw InvalidOperationError(fmt::format("No display for a window: {}", SDL_GetError()));
  }
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  for (const bool gles : {false, true}) {
    request_context(gles);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_ == nullptr) continue;
    context_ = SDL_GL_CreateContext(window_);
    if (context_ != nullptr) {
      gles_ = gles;
      break;
    }
    // The window was made for the attributes that just failed, so the next attempt needs a new
    // one.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (context_ == nullptr) {
    // Copied before SDL shuts down, as later SDL calls may overwrite the message.
    const std::string reason = SDL_GetError();
    // release() would skip this here because both pointers are null.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw InvalidOperationError(fmt::format("No OpenGL 3.3 or ES 3.0 context: {}", reason));
  }
  int stencil_bits = 0;
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil_bits);
  if (stencil_bits < 8) {
    // The destructor does not run when a constructor throws, so the cleanup is done by hand.
    release();
    throw InvalidOperationError(fmt::format("The GL context has {} stencil bits; sprite masks need 8", stencil_bits));
  }
  SDL_GL_SetSwapInterval(1);
  SDL_GL_GetDrawableSize(window_, &last_width_, &last_height_);
  next_frame_ = std::chrono::steady_clock::now();
}

Window::~Window() { release(); }

// The context goes before its window. Nulling both pointers makes a second call do nothing, so the
// subsystem is quit only once.
void Window::release() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (context_ != nullptr || window_ != nullptr) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  context_ = nullptr;
  window_ = nullptr;
}

std::shared_ptr<GlBackend> Window::make_backend() {
  // The callback captures a raw `this`, so the window must outlive any present() on the backend.
  return std::make_shared<GlBackend>(gles_, [this] { swap(); });
}

int Window::drawable_width() const {
  int width = 0;
  SDL_GL_GetDrawableSize(window_, &width, nullptr);
  return width;
}

int Window::drawable_height() const {
  int height = 0;
  SDL_GL_GetDrawableSize(window_, nullptr, &height);
  return height;
}

std::optional<float> Window::display_dpi() const {
  float dpi = 0;
  // A failed display lookup yields index -1, which SDL_GetDisplayDPI rejects, so that case ends in
  // nullopt too.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0 || dpi <= 0) {
    return std::nullopt;
  }
  return dpi;
}

bool Window::pump_events(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    feed_sdl_event(engine, event);
    if (event.type == SDL_QUIT) engine.request_quit();
    if (event.type != SDL_WINDOWEVENT) continue;
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        engine.request_quit();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine.set_application_focused(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        engine.set_application_focused(false);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        set_paused(engine, true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        set_paused(engine, false);
        break;
      default:
        break;
    }
  }
  // The size is compared once after the queue is empty, so several resize events in one call count
  // as one change.
  const int width = drawable_width();
  const int height = drawable_height();
  const bool resized = width != last_width_ || height != last_height_;
  last_width_ = width;
  last_height_ = height;
  return resized;
}

void Window::set_paused(Engine& engine, bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  engine.set_application_paused(paused);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::wait_for_next_frame() {
  const auto now = std::chrono::steady_clock::now();
  // The due time advances from the previous due time, not from now, so small oversleeps do not add
  // up. If the last frame was due at 0 ms and it is now 5 ms, the sleep lasts about 11.7 ms; at 50
  // ms the due time moves to 50 and there is no sleep.
  next_frame_ += kFramePeriod;
  if (next_frame_ < now) next_frame_ = now;
  std::this_thread::sleep_until(next_frame_);
}

void Window::set_screen_saver_enabled(bool enabled) {
  if (enabled) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

}  // namespace engine::render
