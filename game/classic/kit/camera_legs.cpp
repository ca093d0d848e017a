/*
 * Moves the main camera by tweening its size, x and y side by side; z is left alone. CameraLegs
 * chains two such moves with delayed calls.
 */
#include "game/classic/kit/camera_legs.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/classic/kit/later.hpp"
#include "tween/tw.hpp"

namespace classic {

namespace {

constexpr float kLeg = 1;

}  // namespace

void CameraTo(CameraView view, float seconds) {
  auto* camera = engine::Camera::main_camera();
  if (!camera) return;
  const auto where = camera->transform().ref_as<engine::Transform>();
  engine::tw::ortho_size(camera->ref_as<engine::Camera>(), view.size, seconds);
  engine::tw::move_x(where, view.x, seconds);
  engine::tw::move_y(where, view.y, seconds);
}

void CameraLegs(engine::Component& owner, float delay, bool restart, CameraView restart_view, CameraView view,
                float seconds) {
  // With a delay of 2 the first leg starts at 2 s and the second at 3 s. Capturing the owner by
  // reference holds because LaterUnscaled runs the action only while the owner lives.
  LaterUnscaled(owner, delay, [&owner, restart, restart_view, view, seconds] {
    if (restart) CameraTo(restart_view, kLeg);
    LaterUnscaled(owner, kLeg, [view, seconds] { CameraTo(view, seconds); });
  });
}

}  // namespace classic
