#include "registration.hpp"

#include "engine/engine_types.hpp"
#include "skeleton/skeleton_module.hpp"
#include "sdk/sdk_types.hpp"

namespace app {

void register_modules() {
  engine::register_engine_types();
  engine::skeleton::register_skeleton_module();
  engine::sdk::register_sdk_types();
}

}  // namespace app
