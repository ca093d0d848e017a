#include <memory>
#include <optional>

#include "engine/app/run_loop.hpp"
#include "engine/input/input_injector.hpp"
#include "game_window.hpp"
#include "registration.hpp"
#include "service/core/scenes/scene_offers_left_out.hpp"
#include "stand_ins.hpp"

// The desktop game: a window on the real clock (a fixed frame time with --dt),
// with the shared run loop.
int main(int argc, char** argv) {
  app::register_modules();
  engine::SteadyClock clock;
  engine::RunEnvironment environment;
  environment.clock = &clock;
  environment.default_audio = engine::AudioBackendKind::kSdl;
  environment.opens_urls = true;
  // A run started straight in one scene leaves the game's scene offers out.
  std::optional<KWO::SceneOffersLeftOut> offers_left_out;
  environment.attach = [&offers_left_out](engine::Engine& engine, const engine::LaunchOptions& options) {
    if (options.scene) offers_left_out.emplace();
    auto window = std::make_unique<desktop::GameWindow>(engine, options);
    engine::render::RenderSystem& render = window->render();
    auto attachment = app::attach_stand_ins(engine, render, std::move(window));
    app::attach_services(engine);
    return attachment;
  };
  environment.input_sink = engine::scripted_input_sink();
  return engine::run_main(argc, argv, std::move(environment));
}
