#include "engine/core/frame_hooks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Hooks change their own phase while it runs: removal takes effect at once,
// and a hook added meanwhile runs later in the same pass (the running one
// stays valid).
TEST(FrameHooks, HooksMayAddAndRemoveHooksOfTheRunningPhase) {
  FrameHooks hooks;
  std::vector<std::string> log;
  FrameHooks::HookId second = 0;
  hooks.add(FramePhase::Tweens, [&] {
    log.push_back("first");
    for (int i = 0; i < 64; ++i) hooks.add(FramePhase::Tweens, [] {});
    hooks.add(FramePhase::Tweens, [&] { log.push_back("added"); });
    hooks.remove(second);
    log.push_back("first done");
  });
  second = hooks.add(FramePhase::Tweens, [&] { log.push_back("second"); });
  hooks.run(FramePhase::Tweens);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first done", "added"}));
}

}  // namespace
}  // namespace engine
