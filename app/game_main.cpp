#include <optional>

#include "engine/app/run_loop.hpp"
#include "registration.hpp"
#include "sdl_window.hpp"
#include "stand_ins.hpp"

// The desktop game: a window on the real clock, with the shared run loop.
int main(int argc, char** argv) {
  app::register_modules();
  engine::SteadyClock clock;
  std::optional<desktop::SdlWindow> window;
  engine::RunEnvironment environment;
  environment.clock = &clock;
  environment.default_audio = engine::AudioBackendKind::kSdl;
  environment.attach = [&](engine::Engine& engine, const engine::LaunchOptions& options) {
    window.emplace().open(engine, options);
    app::attach_stand_ins(engine);
    app::attach_services(engine);
  };
  environment.after_frame = [&] { window->wait_for_next_frame(); };
  return engine::run_main(argc, argv, std::move(environment));
}
