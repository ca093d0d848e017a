/*
 * Splits start-up in two: a process-wide step that takes no engine, and a per-engine step that
 * both executables run from their attach callback.
 */
#include "registration.hpp"

#include "engine/engine_types.hpp"
#include "game/burrito/game_burrito_types.hpp"
#include "game/classic/game_classic_types.hpp"
#include "game/pizza/game_pizza_types.hpp"
#include "game/rolls/game_rolls_types.hpp"
#include "game/shell/game_shell_types.hpp"
#include "service/content/service_content_types.hpp"
#include "service/core/service_core_types.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/remote_config/config_service_types.hpp"
#include "skeleton/skeleton_module.hpp"
#include "sdk/sdk_types.hpp"

namespace app {

void register_modules() {
  // The order goes from the engine outwards: engine, skeleton and SDK, then the services, then the
  // game modules.
  engine::register_engine_types();
  engine::skeleton::register_skeleton_module();
  engine::sdk::register_sdk_types();
  KWO::RegisterServiceCoreTypes();
  KWO::RegisterServiceContentTypes();
  KWO::Services::RegisterConfigServiceTypes();
  KWO::RegisterGameShellTypes();
  KWO::RegisterGameClassicTypes();
  Game::Scripts::RegisterGamePizzaTypes();
  KWO::RegisterGameRollsTypes();
  KWO::RegisterGameBurritoTypes();
}

void attach_services(engine::Engine& engine) { KWO::InstallServiceCore(engine); }

}  // namespace app
