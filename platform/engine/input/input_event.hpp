#pragma once

#include "engine/input/key_code.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

enum class PointerButton { Primary = 0, Secondary = 1, Middle = 2 };
inline constexpr int kPointerButtonCount = 3;

// One device event in screen pixels of the drawable (origin bottom-left, y
// up). The SDL translator and the test injector both produce these.
struct InputEvent {
  enum class Kind { PointerMove, ButtonDown, ButtonUp, KeyDown, KeyUp };

  Kind kind = Kind::PointerMove;
  Vector2 position;  // pointer events
  PointerButton button = PointerButton::Primary;
  KeyCode key = KeyCode::None;

  static InputEvent pointer_move(Vector2 position) { return {Kind::PointerMove, position}; }
  static InputEvent button_down(Vector2 position, PointerButton button = PointerButton::Primary) {
    return {Kind::ButtonDown, position, button};
  }
  static InputEvent button_up(Vector2 position, PointerButton button = PointerButton::Primary) {
    return {Kind::ButtonUp, position, button};
  }
  static InputEvent key_down(KeyCode key) { return {Kind::KeyDown, {}, PointerButton::Primary, key}; }
  static InputEvent key_up(KeyCode key) { return {Kind::KeyUp, {}, PointerButton::Primary, key}; }

  bool is_pointer() const { return kind == Kind::PointerMove || kind == Kind::ButtonDown || kind == Kind::ButtonUp; }
};

}  // namespace engine
