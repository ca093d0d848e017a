#include <memory>
#include <optional>

#include "engine/app/run_loop.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "registration.hpp"
#include "service/core/scenes/scene_offers_left_out.hpp"
#include "stand_ins.hpp"

namespace {

// The render step over the null backend, so headless frames prepare and draw
// as the window's do, the UI's canvases and overlays included; it rasterizes
// the screen only in the frames that write a screenshot.
class HeadlessRendering final : public engine::Attachment {
 public:
  HeadlessRendering(engine::Engine& engine, const engine::LaunchOptions& options)
      : engine_(&engine), backend_(std::make_shared<engine::render::NullBackend>()), render_(engine, backend_) {
    render_.schedule_screenshots(options.screenshots);
    engine.module_state<engine::ui::UiSystem>().attach(render_);
    hook_ = engine.hooks().add(engine::FramePhase::FrameStart,
                               [this] { backend_->set_rasterizing(render_.screenshot_due()); });
  }
  ~HeadlessRendering() override { engine_->hooks().remove(hook_); }

  engine::render::RenderSystem& render() { return render_; }

 private:
  engine::Engine* engine_;
  std::shared_ptr<engine::render::NullBackend> backend_;
  engine::render::RenderSystem render_;
  engine::FrameHooks::HookId hook_ = 0;
};

}  // namespace

// The frame loop with a fixed dt and no sleeping, for shells and CI.
int main(int argc, char** argv) {
  app::register_modules();
  engine::RunEnvironment environment;
  // A run started straight in one scene leaves the game's scene offers out.
  std::optional<KWO::SceneOffersLeftOut> offers_left_out;
  environment.attach = [&offers_left_out](engine::Engine& engine, const engine::LaunchOptions& options) {
    if (options.scene) offers_left_out.emplace();
    auto rendering = std::make_unique<HeadlessRendering>(engine, options);
    engine::render::RenderSystem& render = rendering->render();
    auto attachment = app::attach_stand_ins(engine, render, std::move(rendering));
    app::attach_services(engine);
    return attachment;
  };
  environment.input_sink = engine::scripted_input_sink();
  return engine::run_main(argc, argv, std::move(environment));
}
