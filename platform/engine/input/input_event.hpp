#pragma once

#include <string>

#include "engine/input/key_code.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

enum class PointerButton { Primary = 0, Secondary = 1, Middle = 2 };
inline constexpr int kPointerButtonCount = 3;

// One device event in screen pixels of the drawable (origin bottom-left, y
// up), or a piece of typed text (UTF-8, as the platform composed it; editing
// keys stay key events). The SDL translator and the test injector both
// produce these.
struct InputEvent {
  enum class Kind { PointerMove, ButtonDown, ButtonUp, KeyDown, KeyUp, Text };

  Kind kind = Kind::PointerMove;
  Vector2 position{};  // pointer events
  PointerButton button = PointerButton::Primary;
  KeyCode key = KeyCode::None;
  std::string text{};  // Text events

  static InputEvent pointer_move(Vector2 position) { return {.kind = Kind::PointerMove, .position = position}; }
  static InputEvent button_down(Vector2 position, PointerButton button = PointerButton::Primary) {
    return {.kind = Kind::ButtonDown, .position = position, .button = button};
  }
  static InputEvent button_up(Vector2 position, PointerButton button = PointerButton::Primary) {
    return {.kind = Kind::ButtonUp, .position = position, .button = button};
  }
  static InputEvent key_down(KeyCode key) { return {.kind = Kind::KeyDown, .key = key}; }
  static InputEvent key_up(KeyCode key) { return {.kind = Kind::KeyUp, .key = key}; }
  static InputEvent text_input(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }

  bool is_pointer() const { return kind == Kind::PointerMove || kind == Kind::ButtonDown || kind == Kind::ButtonUp; }
};

}  // namespace engine
