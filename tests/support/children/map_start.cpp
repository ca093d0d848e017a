/*
 * Sets a flag from a listener on the map controller's OnStart and runs the child until that flag
 * is seen.
 */
#include "map_start.hpp"

#include "game/shell/map/map_controller.hpp"

namespace app_testing {

::testing::AssertionResult WaitForTheMapToStart(test_support::ScriptedChild& child) {
  auto* map = child.find("MapController")->get_component<KWO::MapController>();
  bool started = false;
  map->OnStart.add_listener([&] { started = true; });
  return child.wait_until("the map to start", [&] { return started; });
}

}  // namespace app_testing
