#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/platform.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/asset.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "support/code_scenes.hpp"
#include "support/temp_folder.hpp"

namespace KWO::testing {

// The fixture folder tests/data/service/<fixture> with its build list.
inline engine::EngineConfig ContentConfig(const std::string& fixture, const std::string& data_folder) {
  engine::EngineConfig config;
  config.asset_root = std::string(GAME_TEST_DATA_DIR) + "/service/" + fixture;
  config.load_build_list = true;
  config.persistent_data_path = data_folder;
  return config;
}

// One engine per test over a fixture folder, its log captured; Boot installs
// the service core (with the given hook table) and runs the first frame.
class ContentServiceTest : public ::testing::Test {
 protected:
  explicit ContentServiceTest(const std::string& fixture = "loader") : engine_(ContentConfig(fixture, data_.path())) {
    engine_.scenes().set_content_loader(scenes_);
  }

  void Boot(engine::Platform platform = engine::Platform::Android) {
    engine_.facts().set_platform(platform);
    InstallServiceCore(engine_, hooks_);
    engine_.step();
  }
  void Frames(int frames, double dt = 0.1) { engine_.step_frames(frames, dt); }

  test_support::TempFolder data_;
  engine::LogCapture log_;
  engine::Engine engine_;
  std::shared_ptr<test_support::CodeScenes> scenes_ = std::make_shared<test_support::CodeScenes>();
  StartupHookTable hooks_;
};

}  // namespace KWO::testing
