#pragma once

#include <gtest/gtest.h>

#include "engine/log/log_capture.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "support/child/scripted_child.hpp"

// Checks shared by the dish chains played end to end.
namespace classic_testing {

inline void ExpectNoErrors(const test_support::ScriptedChild& child) {
  for (const auto& record : child.log().records()) {
    EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
  }
}

// Every dish flag is clear.
inline void ExpectDishFlagsClear() {
  const auto& eating = EatingController::Statics();
  for (const bool flag : {eating.torts, eating.keks, eating.blin, eating.egs, eating.ekler, eating.biscuit,
                          eating.iceCream, eating.jam}) {
    EXPECT_FALSE(flag);
  }
}

// The dish was eaten and every dish flag is clear again.
inline void ExpectEaten() {
  EXPECT_TRUE(EatingController::Statics().IsEating);
  ExpectDishFlagsClear();
}

// The scenes a run from the boot scene passes before the dish.
inline constexpr const char* kBootToMap = "scene: InitScene\nscene: MainMenu\nscene: Map\n";

}  // namespace classic_testing
