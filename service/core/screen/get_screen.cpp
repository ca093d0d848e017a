#include "service/core/screen/get_screen.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"

namespace KWO {

engine::Camera* GetScreen::FindCamera() {
  if (engine::Camera* main = engine::Camera::main_camera()) return main;
  const std::vector<engine::Camera*>& cameras = engine::Camera::all_cameras();
  const auto named = std::find_if(cameras.begin(), cameras.end(),
                                  [](const engine::Camera* camera) { return camera->name() == "Main Camera"; });
  if (named != cameras.end()) return *named;
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace KWO
