#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"

namespace KWO {

// A hint spot: its child "Finger" shows on activation until the spot has
// been dealt with (deactivated once), then stays hidden until reset.
class FingerFinder : public engine::Script {
 public:
  static constexpr const char* kFingerChild = "Finger";

  engine::Ref<engine::SceneObject> _finger;
  bool _isClicked = false;

  void Activate(bool isActive);
  void ResetParams() { _isClicked = false; }

  void awake() override;
};

}  // namespace KWO
