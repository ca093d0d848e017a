#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scenes/scene_manager.hpp"

namespace test_support {

// Builds scenes in code by name, standing in for the scene file reader;
// scenes without a builder load empty.
class CodeScenes final : public engine::SceneContentLoader {
 public:
  std::map<std::string, std::function<void(engine::Engine&)>> builders;
  bool populate(engine::Engine& engine, const engine::Scene& scene, const std::string&) override {
    if (const auto it = builders.find(scene.name()); it != builders.end()) it->second(engine);
    return true;
  }
};

}  // namespace test_support
