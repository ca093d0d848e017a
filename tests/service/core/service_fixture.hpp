#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/data/asset.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/container/agent_object.hpp"
#include "support/temp_folder.hpp"
#include "support/code_scenes.hpp"

namespace KWO::testing {

// An agent type of the tests, registered as "ProbeAgent" for the template fixture.
class ProbeAgent : public AgentObject<ProbeAgent> {};

void RegisterServiceTestTypes();

using CodeScenes = test_support::CodeScenes;

// The fixture folder tests/data/service/<name> as the asset root.
// The fixture folder tests/data/service/<name> as the asset root; preferences
// in `data_folder`.
engine::EngineConfig ServiceConfig(const std::string& fixture, const std::string& data_folder);

// One engine per test over a fixture folder (with the build list InitScene,
// MainMenu built in code), its log captured.
class ServiceTest : public ::testing::Test {
 protected:
  explicit ServiceTest(const std::string& fixture = "plain") : engine_(ServiceConfig(fixture, data_.path())) {
    engine_.scenes().set_content_loader(scenes_);
  }

  // Runs the boot and frame 1 (dt 0), then `frames` frames of `dt`.
  void Boot() { engine_.step(); }
  void Frames(int frames, double dt = 0.1) { engine_.step_frames(frames, dt); }

  test_support::TempFolder data_;
  engine::LogCapture log_;
  engine::Engine engine_;
  std::shared_ptr<CodeScenes> scenes_ = std::make_shared<CodeScenes>();
};

}  // namespace KWO::testing
