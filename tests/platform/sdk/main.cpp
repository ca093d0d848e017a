/*
 * Registers the engine types, then the SDK types, before running the tests.
 */
#include <gtest/gtest.h>

#include "engine/engine_types.hpp"
#include "sdk/sdk_types.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::register_engine_types();
  engine::sdk::register_sdk_types();
  return RUN_ALL_TESTS();
}
