/*
 * Enlarges an orthographic camera on narrow screens. start finds the camera if none is set, then
 * runs CheckSize at once or hands it to NextFrameCall; IsStart wins when both flags are set.
 */
#include "game/shell/camera/camera_ortho_sizer.hpp"

#include "engine/core/scene_object.hpp"
#include "game/shell/camera/screen_aspect.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace Zemblo {

bool CameraOrthoSizer::isSized() { return KWO::ScreenAspect() < kNarrowAspect; }

void CameraOrthoSizer::start() {
  if (!mainCamera) {
    if (auto* camera = object().get_component<engine::Camera>()) mainCamera = camera->ref_as<engine::Camera>();
  }
  if (IsStart) {
    CheckSize();
  } else if (IsAfterStart) {
    KWO::NextFrameCall::AddOneTimeCall(KWO::Bind(this, &CameraOrthoSizer::CheckSize));
  }
}

void CameraOrthoSizer::CheckSize() {
  // A 4:3 screen is about 1.33, below 1.45, so size 5 becomes 6 with the default increase.
  if (isSized() && mainCamera) mainCamera->orthographic_size += orthoSizeIncreased;
}

}  // namespace Zemblo
