#pragma once

#include <gtest/gtest.h>

#include "game/shell/map/map_controller.hpp"
#include "support/child/scripted_child.hpp"

namespace app_testing {

// Waits until the map's dish buttons are all out (its OnStart), so a tap on one counts.
inline ::testing::AssertionResult WaitForTheMapToStart(test_support::ScriptedChild& child) {
  auto* map = child.find("MapController")->get_component<KWO::MapController>();
  bool started = false;
  map->OnStart.add_listener([&] { started = true; });
  return child.wait_until("the map to start", [&] { return started; });
}

}  // namespace app_testing
