#pragma once

#include "engine/app/run_loop.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/window.hpp"

namespace desktop {

// The desktop window driving one engine: at input sampling it drains the OS
// events (close, focus, pause) and carries a new drawable size to the render
// world and the facts' screen; the render step draws through the window's GL
// backend and writes the launch options' screenshots; the facts get the OS
// clipboard, the display's dpi and the screen saver switch; the UI draws in
// the window's render step; every frame on the real
// clock is capped at 60 Hz. Throws when no window or GL context can be made.
class GameWindow final : public engine::Attachment {
 public:
  GameWindow(engine::Engine& engine, const engine::LaunchOptions& options);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // On a fixed dt (--dt) frames run as fast as they draw: game time no longer follows real time.
  void after_frame() override {
    if (engine_->config().clock) window_.wait_for_next_frame();
  }
  engine::render::RenderSystem& render() { return render_; }

 private:
  void sample_events();
  void update_screen_size();

  engine::Engine* engine_;
  engine::render::Window window_;
  engine::render::RenderSystem render_;  // after the window: its backend needs the context
  engine::FrameHooks::HookId input_hook_;
};

}  // namespace desktop
