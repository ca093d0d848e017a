#pragma once

#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace engine {
class Camera;
}

namespace KWO {

// Screen queries of the service layer: the visible world rectangle of the
// camera that `FindCamera` picks (centre = its position, half height = its
// orthographic size, half width = size x aspect). Every query but
// `FindCamera` throws NullReferenceError when there is no camera.
struct GetScreen {
  // The main camera; else the first camera named "Main Camera"; else the
  // first camera; null when there is none.
  static engine::Camera* FindCamera();
  // The same camera; throws NullReferenceError when there is none.
  static const engine::Camera& RequireCamera();

  // z is the depth measured from the camera.
  static engine::Vector3 ScreenToWorldPoint(engine::Vector3 point);
  static engine::Vector2 WorldToScreenPoint(engine::Vector3 point);

  static float left();
  static float right();
  static float bottom();
  static float top();
  static float width();
  static float height();

  // The lower-left and upper-right corners of the camera's world rectangle,
  // at the camera's z.
  static engine::Vector3 MinWorld(const engine::Camera& cam);
  static engine::Vector3 MaxWorld(const engine::Camera& cam);
};

}  // namespace KWO
