#pragma once

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {

// A booted engine with a screen of a chosen size (the facts and the render
// world agree) and a main camera at (1, 2, -10).
class ScreenFitTest : public ServiceTest {
 protected:
  void SetUp() override {
    Boot();
    SetScreen(1920, 1080);
  }
  void SetScreen(int width, int height) {
    engine_.module_state<engine::RenderWorld>().set_screen_size(width, height);
    engine_.facts().screen().set_size(width, height);
  }
  engine::Camera& MakeCamera(float size = 5) {
    engine::SceneObject& object = engine_.create_object("Main Camera");
    object.transform().set_position({1, 2, -10});
    engine::Camera& camera = object.add_component<engine::Camera>();
    camera.orthographic_size = size;
    camera.main = true;
    return camera;
  }
  // An alignment component of type T on a new object at `start`, with its
  // alignments and offsets set and `configure` run before its creation.
  template <class T, class Configure>
  T& Pinned(engine::Vector3 start, typename T::hAlignment h, typename T::vAlignment v, engine::Vector2 offset,
            Configure&& configure) {
    engine::SceneObject& object = Inactive("Pinned");
    object.transform().set_position(start);
    T& alignment = object.add_component<T>();
    alignment.hAlign = h;
    alignment.vAlign = v;
    alignment.xOffset = offset.x;
    alignment.yOffset = offset.y;
    configure(alignment);
    object.set_active(true);
    return alignment;
  }
  engine::SceneObject& Inactive(const char* name) {
    engine::SceneObject& object = engine_.create_object(name);
    object.set_active(false);
    return object;
  }
};

}  // namespace KWO::testing
