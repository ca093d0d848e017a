#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"

namespace Scene2 {

// Keeps the camera on a followed object (after every frame's updates, at
// z -10) and glides it back to its start view.
class CameraFollowClamp : public engine::Script {
 public:
  static constexpr float kCameraZ = -10;

  engine::Ref<engine::Camera> _guiCamera;
  engine::Ref<engine::Transform> follow;
  bool IsFollow = false;
  engine::Vector3 startPos;
  engine::Ref<engine::Camera> mainCamera;
  engine::Vector3 position;
  float currentOrtographicsSize = 0;

  void awake() override;
  void late_update() override;

  float GetOrthoSize() const { return mainCamera->orthographic_size; }
  // A null guide changes nothing.
  void GetFollow(engine::Transform* guiding, bool IsBool);
  void ChangedCameraOrthosize(float to);
  // Size to `to` and position back to `startPos`, linear.
  void ChangedCameraOrthosize(float to, float duration);
};

// The horizontal edges of a camera's view in world units.
struct CameraExtension {
  CameraExtension() = delete;
  static float GetRight(const engine::Camera& camera);
  static float GetLeft(const engine::Camera& camera);
};

}  // namespace Scene2
