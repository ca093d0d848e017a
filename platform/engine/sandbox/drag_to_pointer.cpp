/*
 * Moves an object along with the pointer. The press stores the object's position minus the
 * pointer's world point, and each drag adds that offset back, so the press has to come first.
 * Pressed at x 1 with the object at x 3, the offset is 2, and a pointer at x 4 puts the object at
 * x 6.
 */
#include "engine/sandbox/drag_to_pointer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"

namespace engine::sandbox {

Vector3 DragToPointer::pointer_world() const {
  Engine& engine = object().engine();
  const Camera* camera = engine.module_state<RenderWorld>().main_camera();
  // With no camera the object's own position stands in, so a press stores a zero offset.
  if (!camera) return transform().position();
  const Vector2 screen = input_system(engine).state().pointer_position();
  // The object's own view distance makes the converted point lie at its depth, which matters under
  // perspective.
  const float depth = camera->view_distance(transform().position());
  Vector3 world = camera->screen_to_world({screen.x, screen.y, depth});
  world.z = transform().position().z;
  return world;
}

void DragToPointer::on_pointer_down() { grab_offset_ = transform().position() - pointer_world(); }

void DragToPointer::on_pointer_drag() { transform().set_position(pointer_world() + grab_offset_); }

}  // namespace engine::sandbox
