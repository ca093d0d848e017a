/*
 * Makes sure on awake that the scene has a main camera, creating one only when the render world
 * reports none.
 */
#include "engine/sandbox/sandbox_rig.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"

namespace engine::sandbox {

void SandboxRig::awake() {
  Engine& engine = object().engine();
  // An existing main camera is left as it is, and view_size then has no effect.
  if (engine.module_state<RenderWorld>().main_camera()) return;
  SceneObject& holder = engine.create_object("Sandbox Camera");
  holder.transform().set_position({0.0f, 0.0f, -10.0f});
  auto& camera = holder.add_component<Camera>();
  camera.orthographic_size = view_size;
  camera.main = true;
}

}  // namespace engine::sandbox
