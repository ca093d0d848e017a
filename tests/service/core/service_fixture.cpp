/*
 * Registers the probe agent and builds the engine configuration that gives each test its own
 * fixture assets and preferences folder.
 */
#include "service_fixture.hpp"

#include "engine/core/registration.hpp"

namespace KWO::testing {

void RegisterServiceTestTypes() {
  // The full name is what agent warnings print.
  engine::register_component<ProbeAgent>({.short_name = "ProbeAgent", .full_name = "KWO.Tests.ProbeAgent"});
}

engine::EngineConfig ServiceConfig(const std::string& fixture, const std::string& data_folder) {
  engine::EngineConfig config;
  config.asset_root = std::string(GAME_TEST_DATA_DIR) + "/service/" + fixture;
  config.load_build_list = true;
  config.persistent_data_path = data_folder;
  return config;
}

}  // namespace KWO::testing
