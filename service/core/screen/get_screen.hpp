#pragma once

namespace engine {
class Camera;
}

namespace KWO {

// Screen queries of the service layer.
struct GetScreen {
  // The main camera; else the first camera named "Main Camera"; else the
  // first camera; null when there is none.
  static engine::Camera* FindCamera();
};

}  // namespace KWO
