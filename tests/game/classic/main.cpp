#include <gtest/gtest.h>

#include "registration.hpp"

// Every module the game links, the classic kitchen included: the tests boot
// the shipped game as well as code-built scenes.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  app::register_modules();
  return RUN_ALL_TESTS();
}
