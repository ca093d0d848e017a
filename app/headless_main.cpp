#include "engine/app/run_loop.hpp"
#include "registration.hpp"
#include "stand_ins.hpp"

// The frame loop with a fixed dt and no sleeping, for shells and CI.
int main(int argc, char** argv) {
  app::register_modules();
  engine::RunEnvironment environment;
  environment.attach = [](engine::Engine& engine, const engine::LaunchOptions&) {
    app::attach_stand_ins(engine);
    app::attach_services(engine);
  };
  return engine::run_main(argc, argv, std::move(environment));
}
