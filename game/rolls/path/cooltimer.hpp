#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/script.hpp"

namespace Tq7 {

// A countdown on smoothed frame time that runs its action once at zero and
// then removes itself.
class Cooltimer : public engine::Script {
 public:
  float cooltime = 0;
  std::function<void()> onFinished;

  // The owner's object's timer (added when it has none), set to `seconds`
  // and `action`.
  static Cooltimer& Set(engine::Component& owner, float seconds, std::function<void()> action);

  void update() override;
};

}  // namespace Tq7
