/*
 * Runs an SDL window and renderer for one engine. The constructor starts SDL's video, then open()
 * creates both and adds two frame hooks: events are pumped at input sampling, and a plain frame is
 * cleared and presented at render. Frame pacing stands apart from the hooks: the caller runs
 * wait_for_next_frame(), which sleeps against a deadline that open() starts.
 */
#include "sdl_window.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <thread>

#include "engine/input/sdl_input.hpp"
#include "sdl_clipboard.hpp"

namespace desktop {

namespace {

constexpr const char* kTitle = "Little Kitchen";

// SDL_GetError() gives the latest message, so call this straight after the failing call, before
// another SDL call can replace it.
[[noreturn]] void fail(const char* what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

void apply_sleep_timeout(int timeout) {
  if (timeout == engine::kSleepTimeoutNever) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace

SdlWindow::SdlWindow() {
  // SIGINT and SIGTERM belong to the run loop.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("SDL_Init");
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window and both need SDL, so they go in this order and before
  // SDL_Quit(). Left to the members' own destructors, they would be destroyed after it.
  renderer_.reset();
  window_.reset();
  SDL_Quit();
}

void SdlWindow::open(engine::Engine& engine, const engine::LaunchOptions& options) {
  engine_ = &engine;
  window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.window_width,
                                 options.window_height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("SDL_CreateWindow");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) fail("SDL_CreateRenderer");

  engine::ApplicationFacts& facts = engine.facts();
  facts.set_clipboard(std::make_unique<SdlClipboard>());
  facts.screen().set_sleep_timeout_hook(apply_sleep_timeout);
  apply_sleep_timeout(facts.screen().sleep_timeout());
  float dpi = 0;
  // When SDL cannot tell the dpi, or reports zero, the screen keeps the value it had.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
    facts.screen().set_dpi(dpi);
  }
  update_screen_size();

  engine.hooks().add(engine::FramePhase::InputSampling, [this] { pump_events(); });
  engine.hooks().add(engine::FramePhase::Render, [this] { present(); });
  next_frame_ = std::chrono::steady_clock::now();
}

void SdlWindow::pump_events() {
  SDL_Event event;
  // Empties the queue each frame. Each event goes to the engine's input first, then quit and
  // window events get their own handling.
  while (SDL_PollEvent(&event) != 0) {
    engine::feed_sdl_event(*engine_, event);
    if (event.type == SDL_QUIT) engine_->request_quit();
    if (event.type == SDL_WINDOWEVENT) on_window_event(event.window);
  }
}

void SdlWindow::on_window_event(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      engine_->request_quit();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine_->set_application_focused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine_->set_application_focused(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      set_paused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      set_paused(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      update_screen_size();
      break;
    default:
      break;
  }
}

// Minimize and hide can both arrive for one change; components hear it once.
void SdlWindow::set_paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  engine_->set_application_paused(paused);
}

void SdlWindow::update_screen_size() {
  int width = 0;
  int height = 0;
  // The output size is in pixels, which on a high-DPI display can exceed the window's size in
  // screen coordinates. A failed query or an empty size leaves the last one in place.
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0 || width <= 0 || height <= 0) return;
  engine::Screen& screen = engine_->facts().screen();
  if (width != screen.width() || height != screen.height()) screen.set_size(width, height);
}

// An empty frame until the renderer draws one.
void SdlWindow::present() {
  SDL_SetRenderDrawColor(renderer_.get(), 250, 236, 210, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderPresent(renderer_.get());
}

void SdlWindow::wait_for_next_frame() {
  if (frame_rate_cap_ <= 0) return;
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / frame_rate_cap_));
  const auto now = std::chrono::steady_clock::now();
  // The deadline moves on by one period from the previous deadline, not from now, so small delays
  // do not add up. At a cap of 60 the period is about 16.7 ms; a frame that starts 1 ms late has
  // about 15.7 ms left.
  next_frame_ += period;
  // After a stall (a drag of the window, a breakpoint) start counting afresh
  // instead of racing to catch up.
  if (next_frame_ < now) next_frame_ = now;
  std::this_thread::sleep_until(next_frame_);
}

}  // namespace desktop
