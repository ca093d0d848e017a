#include "engine/app/run_loop.hpp"
#include "engine/input/input_injector.hpp"
#include "registration.hpp"

// The frame loop with a fixed dt and no sleeping, for shells and CI.
int main(int argc, char** argv) {
  app::register_modules();
  engine::RunEnvironment environment;
  environment.input_sink = engine::scripted_input_sink();
  return engine::run_main(argc, argv, std::move(environment));
}
