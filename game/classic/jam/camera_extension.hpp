#pragma once

namespace engine {
class Camera;
class Engine;
}  // namespace engine

// The jam scenes' camera pose: the start pose one scene remembers (kept for
// the run, zeros until a scene remembers one) and tweens of the camera's
// orthographic size and x and y position. Tweens take the default ease,
// never touch z and leave tweens already running on the camera alone.
class CameraExtension {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    float orthoSize = 0;
    float cameraPositionX = 0;
    float cameraPositionY = 0;
  };
  static State& Statics();

  CameraExtension() = delete;

  static void CamStartProperties(const engine::Camera& camera);
  static void ToStartPosition(engine::Camera& camera, float timeTween);
  static void CamMoveX(engine::Camera& camera, float x, float orthoSize, float timeTween);
  static void CamMoveY(engine::Camera& camera, float y, float orthoSize, float timeTween);
  static void CamProperties(engine::Camera& camera, float x, float y, float orthoSize, float timeTween);
};
