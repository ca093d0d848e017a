/*
 * Gives UI tests a ready engine with a null render backend, plus short helpers for building rects,
 * canvases and images and for playing pointer frames. A test builds its tree first, then steps the
 * engine or calls a pointer helper, which writes the pointer state and steps for it. Derived
 * fixtures use the helpers in their member initializers, which works because this base is fully
 * constructed before them.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui::testing {

// An engine on the null backend with the UI attached, an event system and
// helpers that press, move and release pointer 0, one frame per call.
struct UiFixture {
  Engine engine;
  std::shared_ptr<render::NullBackend> backend = std::make_shared<render::NullBackend>();
  // Built from the two members above, so it must stay below them; it is also destroyed before they
  // are.
  render::RenderSystem system{engine, backend};
  UiSystem& ui = engine.module_state<UiSystem>();

  explicit UiFixture(int width = 1280, int height = 720) {
    engine.module_state<RenderWorld>().set_screen_size(width, height);
    ui.attach(system);
    ensure_event_system();
  }

  // The rect's x and y become the anchored position and not a corner. With centred anchors and
  // pivot, {0, 200, 300, 60} puts the object's centre 200 above the parent's centre.
  RectTransform& make(const std::string& name, Transform* parent, Rect placed = {0, 0, 100, 100}) {
    SceneObject& object = engine.create_object_with_transform<RectTransform>(name, parent);
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.set_anchored_position(placed.min());
    rect.set_size_delta(placed.size());
    return rect;
  }

  Canvas& canvas(const std::string& name, int order = 0) {
    RectTransform& rect = make(name, nullptr);
    auto& canvas = rect.object().add_component<Canvas>();
    canvas.sorting_order = order;
    // Added to every canvas made here so that pointer events can hit its graphics.
    rect.object().add_component<GraphicRaycaster>();
    return canvas;
  }

  Image& image(const std::string& name, Transform& parent, Rect placed) {
    return make(name, &parent, placed).object().add_component<Image>();
  }

  void frame(Vector2 position, bool held) {
    // Replaces the whole pointer list, so earlier state does not linger; a press or release is the
    // change of the held flag from one frame to the next.
    ui.input().pointers = {{0, position, held}};
    engine.step();
  }
  void press(Vector2 at) { frame(at, true); }
  void move(Vector2 to) { frame(to, true); }
  void release(Vector2 at) { frame(at, false); }
  void click(Vector2 at) {
    press(at);
    release(at);
  }
};

}  // namespace engine::ui::testing
