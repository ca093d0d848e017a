#pragma once

#include "engine/core/component.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"

namespace engine::sandbox {

// Pressed, its object follows the pointer (through the main camera) at its
// own z, keeping the offset of the press point.
class DragToPointer : public Component, public PointerHandler {
 public:
  void on_pointer_down() override;
  void on_pointer_drag() override;

 private:
  Vector3 pointer_world() const;

  Vector3 grab_offset_;
};

}  // namespace engine::sandbox
