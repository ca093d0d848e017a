#include "registration.hpp"

#include "engine/engine_types.hpp"
#include "skeleton/skeleton_module.hpp"

namespace app {

void register_modules() {
  engine::register_engine_types();
  engine::skeleton::register_skeleton_module();
}

}  // namespace app
