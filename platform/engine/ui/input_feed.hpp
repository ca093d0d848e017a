#pragma once

#include "engine/ui/pointer_input.hpp"

namespace engine {
class InputState;
}

namespace engine::ui {

// Carries one frame of the engine's input into the UI's input, in arrival
// order: primary-button presses and releases become samples of pointer 0 (a
// move only moves the last sample unless that one was a press or release),
// text events append to the typed text and the editing keys' presses to the
// keys. The pointers are replaced only when the frame had pointer events, so
// a pointer standing still keeps its last sample.
void feed_from_input(const InputState& state, PointerInput& input);

}  // namespace engine::ui
