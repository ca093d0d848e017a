#pragma once

#include <optional>

#include "engine/input/input_event.hpp"

union SDL_Event;

namespace engine {

class Engine;

// Window size in window coordinates and in drawable pixels (they differ on
// HiDPI screens).
struct SdlWindowMetrics {
  int window_width = 0;
  int window_height = 0;
  int drawable_width = 0;
  int drawable_height = 0;
};

// Pure translation of one SDL event: mouse motion and buttons (SDL's touch
// emulation included) to pointer events in drawable pixels with the origin
// at the bottom left, key presses (repeats dropped) and releases to platform
// key codes; the device back key reads as escape; text input to text events
// (SDL composes the UTF-8; desktop SDL delivers it while text input is on,
// its default). Anything else: nothing.
std::optional<InputEvent> translate_sdl_event(const SDL_Event& event, const SdlWindowMetrics& metrics);

// What a window's event pump calls for every event it polls: translates it
// against the event's window and pushes the result into the engine's input.
void feed_sdl_event(Engine& engine, const SDL_Event& event);

}  // namespace engine
