/*
 * Provides the scene that pointer tests share: an engine with a camera, an injector for input and
 * recorders that turn callbacks into text lines. A test places buttons, injects input at screen
 * points, calls frame() to have it delivered, then takes the log. The fixture and its recorders
 * hold the same log vector, so lines from different objects stay in the order of the calls.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input_injector.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine::testing {

// Logs "<frame> <object> <callback>" into a shared log.
class PointerRecorder : public Component, public PointerHandler {
 public:
  std::shared_ptr<std::vector<std::string>> log;

  void on_pointer_down() override { add("down"); }
  void on_pointer_drag() override { add("drag"); }
  void on_pointer_up() override { add("up"); }
  void on_pointer_click() override { add("click"); }
  void on_pointer_enter() override { add("enter"); }
  void on_pointer_exit() override { add("exit"); }

 private:
  // Needs log to be set before the first callback; button() does so as it adds the recorder.
  void add(const char* what) {
    log->push_back(fmt::format("{} {} {}", object().engine().time().frame_count(), object().name(), what));
  }
};

// A headless scene with an orthographic main camera at z -10 (size 5) over
// a 160x90 screen, input injected at world points.
struct PointerFixture {
  Engine engine;
  InputInjector inject{engine};
  Camera* camera = nullptr;
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

  PointerFixture() {
    RenderWorld& world = engine.module_state<RenderWorld>();
    world.set_screen_size(160, 90);
    world.sorting_layers().set_layers({"Front"});
    SceneObject& object = engine.create_object("Camera");
    object.transform().set_position({0, 0, -10});
    camera = &object.add_component<Camera>();
    camera->main = true;
    engine.step(0.02);
  }

  Vector2 screen(Vector2 world) const {
    // The view is 10 units high over 90 pixels, so 9 pixels per unit about the screen centre:
    // world (5, 0) becomes (125, 45).
    const Vector3 s = camera->world_to_screen({world.x, world.y, 0});
    return {s.x, s.y};
  }

  BoxCollider2D& button(const std::string& name, Vector3 position, Vector2 size = {2, 2}) {
    SceneObject& object = engine.create_object(name);
    object.transform().set_position(position);
    auto& collider = object.add_component<BoxCollider2D>();
    collider.size = size;
    object.add_component<PointerRecorder>().log = log;
    return collider;
  }

  SpriteRenderer& renderer_on(Component& collider, int layer, int order) {
    auto& renderer = collider.object().add_component<SpriteRenderer>();
    renderer.sorting_layer_id = layer;
    renderer.sorting_order = order;
    return renderer;
  }

  void frame() { engine.step(0.02); }
  int frame_count() const { return engine.time().frame_count(); }
  std::vector<std::string> take_log() {
    // Moves the lines out but keeps the vector itself, since the recorders point at it; replacing
    // the pointer would leave them writing to the old log.
    auto lines = std::move(*log);
    log->clear();
    return lines;
  }
};

}  // namespace engine::testing
