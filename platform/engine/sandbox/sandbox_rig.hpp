#pragma once

#include "engine/core/component.hpp"

namespace engine::sandbox {

// Gives a sandbox scene its view: without a main camera it adds one, an
// orthographic camera of `view_size` half-height at z -10 looking along +z.
class SandboxRig : public Component {
 public:
  float view_size = 5.0f;

  void awake() override;
};

}  // namespace engine::sandbox
