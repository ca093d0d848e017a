/*
 * Registers the app's modules before the tests that need them run.
 */
#include <gtest/gtest.h>

#include "registration.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  app::register_modules();
  return RUN_ALL_TESTS();
}
