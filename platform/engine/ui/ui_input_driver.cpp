/*
 * Feeds scripted pointer and keyboard events to the injector and steps the engine after each
 * gesture step, so the next event meets the result of the last.
 */
#include "engine/ui/ui_input_driver.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void UiInputDriver::frame() { engine_->step(); }

void UiInputDriver::press(Vector2 screen) {
  inject_.press(screen);
  frame();
}

void UiInputDriver::move(Vector2 screen) {
  inject_.move(screen);
  frame();
}

void UiInputDriver::release(Vector2 screen) {
  inject_.release(screen);
  frame();
}

void UiInputDriver::click(Vector2 screen) {
  press(screen);
  release(screen);
}

void UiInputDriver::tap(Vector2 screen) {
  inject_.tap(screen);
  frame();
}

void UiInputDriver::drag(Vector2 from, Vector2 to, int steps) {
  press(from);
  // With steps = 4 the moves land at 1/4, 2/4, 3/4 and the full distance, so the drag takes six
  // frames with press and release; steps = 0 goes straight from press to release.
  for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  release(to);
}

void UiInputDriver::type(std::string text) {
  inject_.type(std::move(text));
  frame();
}

void UiInputDriver::key(KeyCode key) {
  inject_.key_down(key);
  inject_.key_up(key);
  frame();
}

Vector2 UiInputDriver::centre_of(const RectTransform& rect) {
  Canvas* canvas = rect.object().get_component_in_parent<Canvas>();
  const Rect screen = canvas ? canvas->root_canvas().screen_rect(rect) : Rect{};
  return screen.center();
}

}  // namespace engine::ui
