/*
 * Ties an OS window to one engine. The constructor gives the facts a clipboard, a sleep hook and
 * the dpi, then hooks event sampling into each frame; the destructor undoes the parts that call
 * back into the window. When pumping events reports true, the drawable size is read again and
 * passed to the render world and the facts' screen.
 */
#include "game_window.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/ui_system.hpp"
#include "sdl_clipboard.hpp"

namespace desktop {

GameWindow::GameWindow(engine::Engine& engine, const engine::LaunchOptions& options)
    : engine_(&engine),
      window_({"Little Kitchen", options.window_width, options.window_height}),
      render_(engine, window_.make_backend()) {
  engine::ApplicationFacts& facts = engine.facts();
  facts.set_clipboard(std::make_unique<SdlClipboard>());
  facts.screen().set_sleep_timeout_hook(
      [this](int timeout) { window_.set_screen_saver_enabled(timeout != engine::kSleepTimeoutNever); });
  // Applies the timeout already in force, so the screen saver does not depend on a later change to
  // be set right.
  window_.set_screen_saver_enabled(facts.screen().sleep_timeout() != engine::kSleepTimeoutNever);
  if (const auto dpi = window_.display_dpi()) facts.screen().set_dpi(*dpi);
  update_screen_size();
  render_.schedule_screenshots(options.screenshots);
  engine.module_state<engine::ui::UiSystem>().attach(render_);
  input_hook_ = engine.hooks().add(engine::FramePhase::InputSampling, [this] { sample_events(); });
}

// The facts outlive the window: they drop everything that calls into SDL.
GameWindow::~GameWindow() {
  engine_->hooks().remove(input_hook_);
  engine_->facts().screen().set_sleep_timeout_hook({});
  engine_->facts().set_clipboard(std::make_unique<engine::MemoryClipboard>());
}

void GameWindow::sample_events() {
  if (window_.pump_events(*engine_)) update_screen_size();
}

void GameWindow::update_screen_size() {
  const int width = window_.drawable_width();
  const int height = window_.drawable_height();
  // An empty drawable is ignored, so the render world and the screen both keep their last usable
  // size.
  if (width <= 0 || height <= 0) return;
  engine_->module_state<engine::RenderWorld>().set_screen_size(width, height);
  engine::Screen& screen = engine_->facts().screen();
  if (width != screen.width() || height != screen.height()) screen.set_size(width, height);
}

}  // namespace desktop
