#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "game/shell/tutorials/finger_tutorial.hpp"

namespace KWO {

// The demonstration of every primitive kind: at its start it builds one
// tutorial of 22 steps over the authored transforms and plays it for 1000
// passes. A primary press or any touch hides or shows the finger; a
// secondary press or any touch advances one step.
class Test : public engine::Script {
 public:
  static constexpr int kPasses = 1000;
  static constexpr float kDragSeconds = 2;

  std::vector<engine::Ref<engine::Transform>> array;
  std::vector<engine::Ref<engine::Transform>> array2;
  std::vector<engine::Ref<engine::Transform>> array3;  // not used
  std::shared_ptr<KWO_Tutorials::FingerTutorial> finger;

  void start() override;

  // The 22 steps over `array` and `array2`.
  std::vector<KWO_Tutorials::FingerTutorial::PrimitivePtr> Steps() const;

 private:
  void OnTutorialUpdate();
};

}  // namespace KWO
