#pragma once

#include <string>

#include "engine/input/input_injector.hpp"
#include "engine/math/vector2.hpp"

namespace engine::ui {

class RectTransform;

// Drives an engine's UI through its input injection as a real pointer and
// keyboard would: every call injects its events and runs one frame. Points
// are screen pixels (origin bottom left); the rect overloads aim at the
// centre of the rect on screen.
class UiInputDriver {
 public:
  explicit UiInputDriver(Engine& engine) : engine_(&engine), inject_(engine) {}

  void press(Vector2 screen);
  void move(Vector2 screen);
  void release(Vector2 screen);
  // Press in one frame, release in the next.
  void click(Vector2 screen);
  void click(const RectTransform& rect) { click(centre_of(rect)); }
  // Press and release inside one frame.
  void tap(Vector2 screen);
  // Press at `from`, move there in `steps` frames, release at `to`.
  void drag(Vector2 from, Vector2 to, int steps = 4);
  void type(std::string text);
  void key(KeyCode key);

  // The screen centre of a rect under a canvas.
  static Vector2 centre_of(const RectTransform& rect);

 private:
  void frame();

  Engine* engine_;
  InputInjector inject_;
};

}  // namespace engine::ui
