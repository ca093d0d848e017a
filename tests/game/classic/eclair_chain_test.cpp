#include <gtest/gtest.h>

#include "chain_checks.hpp"
#include "eclair_play.hpp"
#include "support/child/scripted_child.hpp"

namespace {

using test_support::ScriptedChild;

TEST(EclairChain, AChildMakesTheEclairDough) {
  ScriptedChild child({.seed = 7, .start_scene = "Ekler"});
  classic_testing::eclairs::PlayDough(child);
  classic_testing::ExpectNoErrors(child);
}

}  // namespace
