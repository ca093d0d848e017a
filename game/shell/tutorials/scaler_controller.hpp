#pragma once

#include "engine/core/ref.hpp"
#include "game/shell/tutorials/test_scaling.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// One pulsing object at a time; the last one is kept across scenes until
// the next StartScale (a destroyed one counts as none).
class ScalerController {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<TestScaling> _prevObject;
  };

  ScalerController() = delete;

  static void StartScale(const engine::Ref<TestScaling>& nextObject, bool isResetClickable = false);
  static engine::Ref<TestScaling>& _prevObject();
};

}  // namespace KWO
