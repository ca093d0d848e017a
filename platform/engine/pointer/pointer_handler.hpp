#pragma once

namespace engine {

// Components that want pointer callbacks from the colliders of their object
// implement this (2D and 3D colliders alike):
//  - down: the press lands on the collider (the pick rule's winner);
//  - drag: every later frame while the button stays held, wherever the pointer is;
//  - up: the release of that press, wherever it happens;
//  - click: after up, when the release is over the same collider;
//  - enter / exit: the pointer moves onto / off the collider.
// They run in frame step 4, at every time scale.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void on_pointer_down() {}
  virtual void on_pointer_drag() {}
  virtual void on_pointer_up() {}
  virtual void on_pointer_click() {}
  virtual void on_pointer_enter() {}
  virtual void on_pointer_exit() {}
};

}  // namespace engine
