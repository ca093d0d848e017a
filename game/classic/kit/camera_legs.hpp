#pragma once

namespace engine {
class Component;
}

namespace classic {

// An orthographic view of the main camera.
struct CameraView {
  float size;
  float x;
  float y;
};

// The main camera tweens to the view over `seconds` (nothing without one).
void CameraTo(CameraView view, float seconds);

// The dessert scenes' two-leg camera move, on unscaled delayed calls linked to
// the owner: after `delay` seconds, with `restart`, to the restart view over
// 1 s; 1 s later in every case to `view` over `seconds`.
void CameraLegs(engine::Component& owner, float delay, bool restart, CameraView restart_view, CameraView view,
                float seconds);

}  // namespace classic
