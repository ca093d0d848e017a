#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/coroutine.hpp"
#include "engine/data/asset.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "platform/engine/core/recorder.hpp"
#include "support/code_scenes.hpp"

namespace engine::testing {

using CodeSceneContent = test_support::CodeScenes;

// One log line per frame step while it runs.
inline Coroutine ticking(CallLog* log, std::string line) {
  for (;;) {
    log->push_back(line);
    co_yield next_frame();
  }
}

// The fixture build list, booting `start_scene` (empty: its first scene).
inline EngineConfig scene_test_config(std::string start_scene) {
  EngineConfig config;
  config.asset_root = std::string(GAME_TEST_DATA_DIR) + "/scenes";
  config.load_build_list = true;
  config.start_scene = std::move(start_scene);
  return config;
}

// An engine over the fixture build list (InitScene, S1, S2, Map, Offer,
// Target) whose scenes are built in code, with the scene events in the log.
class SceneTest : public ::testing::Test {
 protected:
  explicit SceneTest(std::string start_scene = {}) : engine_(scene_test_config(std::move(start_scene))) {
    scenes().set_content_loader(content_);
    engine_.active_scene_changed().add([this](Scene previous, Scene next) {
      log_.push_back(fmt::format("active-scene-changed {} -> {}", previous.name(), next.name()));
    });
    scenes().scene_loaded().add([this](Scene scene, LoadSceneMode mode) {
      log_.push_back(fmt::format("scene-loaded {} {}", scene.name(), mode == LoadSceneMode::Single ? "Single" : "Additive"));
    });
    scenes().scene_unloaded().add([this](Scene scene) { log_.push_back("scene-unloaded " + scene.name()); });
  }

  SceneManager& scenes() { return engine_.scenes(); }
  void build(const std::string& scene, std::function<void(Engine&)> builder) {
    content_->builders[scene] = std::move(builder);
  }
  Recorder& add_recorded(const std::string& name, Transform* parent = nullptr) {
    return engine_.create_object(name, parent).add_component<Recorder>(&log_, "r");
  }
  CallLog take() { return std::exchange(log_, {}); }
  // The log without per-frame noise.
  CallLog take_events() { return without(take(), {"update", "late", "fixed"}); }

  Engine engine_;
  std::shared_ptr<CodeSceneContent> content_ = std::make_shared<CodeSceneContent>();
  CallLog log_;
};

}  // namespace engine::testing
