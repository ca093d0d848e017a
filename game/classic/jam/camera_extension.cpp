/*
 * Starts camera tweens that share one duration and run side by side, and stores one pose to come
 * back to. CamStartProperties copies the camera's current size, x and y into module state;
 * ToStartPosition sends the stored values through CamProperties. A return without an earlier
 * snapshot would therefore tween the size to 0.
 */
#include "game/classic/jam/camera_extension.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "tween/tw.hpp"

namespace {

void TweenSize(engine::Camera& camera, float size, float time) {
  engine::tw::ortho_size(camera.ref_as<engine::Camera>(), size, time);
}
void TweenX(engine::Camera& camera, float x, float time) {
  engine::tw::move_x(camera.transform().ref_as<engine::Transform>(), x, time);
}
void TweenY(engine::Camera& camera, float y, float time) {
  engine::tw::move_y(camera.transform().ref_as<engine::Transform>(), y, time);
}

}  // namespace

CameraExtension::State& CameraExtension::Statics() { return engine::Engine::current().module_state<State>(); }

// Reads the live values, so a call during a running tween stores a pose from the middle of the
// move. Take the snapshot before the first CamMoveX, CamMoveY or CamProperties.
void CameraExtension::CamStartProperties(const engine::Camera& camera) {
  auto& pose = Statics();
  pose.orthoSize = camera.orthographic_size;
  pose.cameraPositionX = camera.transform().position().x;
  pose.cameraPositionY = camera.transform().position().y;
}

void CameraExtension::ToStartPosition(engine::Camera& camera, float timeTween) {
  const auto& pose = Statics();
  CamProperties(camera, pose.cameraPositionX, pose.cameraPositionY, pose.orthoSize, timeTween);
}

void CameraExtension::CamMoveX(engine::Camera& camera, float x, float orthoSize, float timeTween) {
  TweenSize(camera, orthoSize, timeTween);
  TweenX(camera, x, timeTween);
}

void CameraExtension::CamMoveY(engine::Camera& camera, float y, float orthoSize, float timeTween) {
  TweenSize(camera, orthoSize, timeTween);
  TweenY(camera, y, timeTween);
}

void CameraExtension::CamProperties(engine::Camera& camera, float x, float y, float orthoSize, float timeTween) {
  TweenSize(camera, orthoSize, timeTween);
  TweenX(camera, x, timeTween);
  TweenY(camera, y, timeTween);
}
