#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/data/template_asset.hpp"
#include "game/shell/tutorials/finger.hpp"

namespace engine {
class Engine;
}

namespace KWO_Tutorials {
class FingerTutorial;
}

namespace KWO {

// The application's pool of fingers, made from the finger template. Fingers
// belong to the scene they were made in and die with it; the pool drops
// them lazily and never destroys one itself.
class FingerManager {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    std::shared_ptr<engine::Template> fingerPrefab;
    std::vector<engine::Ref<KWO_Tutorials::Finger>> fingerList;
    std::vector<std::shared_ptr<KWO_Tutorials::FingerTutorial>> allTutorials;
  };

  static constexpr const char* kFingerPrefabPath = "FingerTutorial/Prefabs/FingerPrefab";

  FingerManager() = delete;

  // Loads the template, forgets the registered tutorials and reads the
  // animation lengths from the template's skeleton.
  static void Init();
  // The first available finger (occupied now), else a new one.
  static engine::Ref<KWO_Tutorials::Finger> GetAvaliableFinger();
  // NullReferenceError without a template or without a Finger on it.
  static engine::Ref<KWO_Tutorials::Finger> CreateNewFinger();
  static void Add(std::shared_ptr<KWO_Tutorials::FingerTutorial> tutorial);
  // Stops every registered tutorial and forgets them.
  static void KillAll();

  static State& StateOf();
};

}  // namespace KWO
