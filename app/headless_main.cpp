#include "engine/app/run_loop.hpp"
#include "registration.hpp"

// The frame loop with a fixed dt and no sleeping, for shells and CI.
int main(int argc, char** argv) {
  app::register_modules();
  return engine::run_main(argc, argv);
}
