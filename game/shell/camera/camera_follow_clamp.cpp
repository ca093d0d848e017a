/*
 * Keeps a camera on a followed transform, in the late update, and gives the horizontal edges of an
 * orthographic view. awake stores the camera and the start position that the timed zoom later
 * returns to.
 */
#include "game/shell/camera/camera_follow_clamp.hpp"

#include "engine/core/scene_object.hpp"
#include "tween/tw.hpp"

namespace Scene2 {

void CameraFollowClamp::awake() {
  if (auto* camera = object().get_component<engine::Camera>()) mainCamera = camera->ref_as<engine::Camera>();
  startPos = transform().position();
}

void CameraFollowClamp::late_update() {
  if (!IsFollow || !follow || !mainCamera) return;
  const engine::Vector3 target = follow->position();
  mainCamera->transform().set_position({target.x, target.y, kCameraZ});
}

void CameraFollowClamp::GetFollow(engine::Transform* guiding, bool IsBool) {
  // Null changes nothing, so it can't be used to stop following; pass a transform with false for
  // that.
  if (guiding == nullptr) return;
  follow = guiding->ref_as<engine::Transform>();
  IsFollow = IsBool;
}

void CameraFollowClamp::ChangedCameraOrthosize(float to) { mainCamera->orthographic_size = to; }

void CameraFollowClamp::ChangedCameraOrthosize(float to, float duration) {
  engine::tw::ortho_size(mainCamera, to, duration).ease(engine::tw::Ease::Linear);
  engine::tw::move(mainCamera->transform().ref_as<engine::Transform>(), startPos, duration)
      .ease(engine::tw::Ease::Linear);
}

float CameraExtension::GetRight(const engine::Camera& camera) {
  // The orthographic size is half the view's height: at x 2, size 5 and aspect 1.6 the half width
  // is 8 and the edge 10.
  return camera.transform().position().x + camera.orthographic_size * camera.aspect();
}

float CameraExtension::GetLeft(const engine::Camera& camera) {
  return camera.transform().position().x - camera.orthographic_size * camera.aspect();
}

}  // namespace Scene2
