#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.hpp"

namespace engine::ui {

// Keys the UI reads: editing keys of the focused input field.
enum class UiKey { Backspace, Left, Right, Enter, Escape };

// One pointer as the input layer sampled it this frame, in screen pixels
// (origin bottom left). The mouse is pointer 0 and counts only while its
// primary button is held (a touch); touches use their ids.
struct PointerSample {
  int id = 0;
  Vector2 position;
  bool held = false;
};

// What the UI reads of this frame's input. The input layer fills it in frame
// step 2 (tests write it directly): pointers present this frame, the UTF-8
// text typed and the editing keys pressed, in order. UiSystem clears text and
// keys after its dispatch; pointers stay until replaced.
struct PointerInput {
  std::vector<PointerSample> pointers;
  std::string text;
  std::vector<UiKey> keys;
  float wheel = 0.0f;  // vertical wheel steps over pointer 0's position
};

}  // namespace engine::ui
