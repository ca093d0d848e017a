#pragma once

#include "engine/core/script.hpp"

namespace KWO {

// Destroys its object `seconds` of scaled time after its first frame.
class DestroyWithDelay : public engine::Script {
 public:
  float seconds = 3;

  void start() override;
};

}  // namespace KWO
