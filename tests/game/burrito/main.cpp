/*
 * Registers the engine, skeleton, service and game types once, before RUN_ALL_TESTS, so the suites
 * start with the same registrations in place; the result of the run becomes the exit code of the
 * process.
 */
#include <gtest/gtest.h>

#include "engine/engine_types.hpp"
#include "game/burrito/game_burrito_types.hpp"
#include "game/rolls/game_rolls_types.hpp"
#include "game/shell/game_shell_types.hpp"
#include "service/content/service_content_types.hpp"
#include "service/core/service_core_types.hpp"
#include "skeleton/skeleton_module.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::register_engine_types();
  engine::skeleton::register_skeleton_module();
  KWO::RegisterServiceCoreTypes();
  KWO::RegisterServiceContentTypes();
  KWO::RegisterGameShellTypes();
  KWO::RegisterGameRollsTypes();
  KWO::RegisterGameBurritoTypes();
  return RUN_ALL_TESTS();
}
