#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/camera.hpp"

namespace Zemblo {

// Enlarges the camera's view by `orthoSizeIncreased` on screens narrower
// than 1.45:1, at the first frame (`IsStart`) or on the frame after it
// (`IsAfterStart`).
class CameraOrthoSizer : public engine::Script {
 public:
  static constexpr float kNarrowAspect = 1.45F;

  bool IsStart = false;
  bool IsAfterStart = false;
  float orthoSizeIncreased = 1;
  engine::Ref<engine::Camera> mainCamera;

  float GetOrthoSizeModifier() const { return isSized() ? orthoSizeIncreased : 0; }
  static bool isSized();

  void start() override;
  // Adds again on every call.
  void CheckSize();
};

}  // namespace Zemblo
