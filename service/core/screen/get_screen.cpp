/*
 * Answers screen questions from the position, orthographic size and aspect of one camera. Queries
 * that take no camera look it up anew on each call, so they follow a change of camera at the cost
 * of a search. The edges come from MinWorld and MaxWorld, which add or subtract the half size and
 * take no account of the camera's rotation.
 */
#include "service/core/screen/get_screen.hpp"

#include <algorithm>

#include "engine/core/errors.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace KWO {

namespace {

// Size 5 with aspect 1.6 gives (8, 5, 0); around a camera at x 10 the edges are then 2 and 18. The
// zero z keeps both corners at the camera's own z.
engine::Vector3 HalfSize(const engine::Camera& cam) {
  return {cam.orthographic_size * cam.aspect(), cam.orthographic_size, 0};
}

}  // namespace

engine::Camera* GetScreen::FindCamera() {
  if (engine::Camera* main = engine::Camera::main_camera()) return main;
  const std::vector<engine::Camera*>& cameras = engine::Camera::all_cameras();
  const auto named = std::find_if(cameras.begin(), cameras.end(),
                                  [](const engine::Camera* camera) { return camera->name() == "Main Camera"; });
  // A camera with the expected name wins over list order, which decides only when no name matches.
  if (named != cameras.end()) return *named;
  return cameras.empty() ? nullptr : cameras.front();
}

const engine::Camera& GetScreen::RequireCamera() {
  const engine::Camera* camera = FindCamera();
  if (!camera) throw engine::NullReferenceError("GetScreen: there is no camera in the scene.");
  return *camera;
}

engine::Vector3 GetScreen::ScreenToWorldPoint(engine::Vector3 point) { return RequireCamera().screen_to_world(point); }

engine::Vector2 GetScreen::WorldToScreenPoint(engine::Vector3 point) {
  const engine::Vector3 screen = RequireCamera().world_to_screen(point);
  return {screen.x, screen.y};
}

float GetScreen::left() { return MinWorld(RequireCamera()).x; }
float GetScreen::right() { return MaxWorld(RequireCamera()).x; }
float GetScreen::bottom() { return MinWorld(RequireCamera()).y; }
float GetScreen::top() { return MaxWorld(RequireCamera()).y; }
// The width needs no position, since the camera's place cancels out between right and left.
float GetScreen::width() { return 2 * HalfSize(RequireCamera()).x; }
float GetScreen::height() { return 2 * HalfSize(RequireCamera()).y; }

engine::Vector3 GetScreen::MinWorld(const engine::Camera& cam) { return cam.transform().position() - HalfSize(cam); }
engine::Vector3 GetScreen::MaxWorld(const engine::Camera& cam) { return cam.transform().position() + HalfSize(cam); }

}  // namespace KWO
