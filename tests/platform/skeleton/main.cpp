/*
 * Registers the engine types, then the skeleton module, before running the tests.
 */
#include <gtest/gtest.h>

#include "engine/engine_types.hpp"
#include "skeleton/skeleton_module.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::register_engine_types();
  engine::skeleton::register_skeleton_module();
  return RUN_ALL_TESTS();
}
