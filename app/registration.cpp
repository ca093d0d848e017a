#include "registration.hpp"

#include "engine/engine_types.hpp"

namespace app {

void register_modules() { engine::register_engine_types(); }

}  // namespace app
