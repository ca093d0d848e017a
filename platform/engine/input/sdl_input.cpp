/*
 * Turns SDL events into the engine's input events. feed_sdl_event looks up the window an event
 * belongs to, measures it, and passes event and sizes to translate_sdl_event, which needs no SDL
 * window and keeps no state. Helpers return nothing for a button, key or event type that has no
 * counterpart, and that empty result travels up unchanged, so only translated events reach the
 * input system's push.
 */
#include "engine/input/sdl_input.hpp"

#include <SDL.h>

#include "engine/input/input_system.hpp"

namespace engine {

namespace {

// SDL counts y down from the top, the engine up from the bottom, hence the subtraction from the
// last pixel row. With an 800x600 window and a 1600x1200 drawable, (10, 0) becomes (20, 1199). A
// window size of zero falls back to scale 1 instead of dividing by zero.
Vector2 to_screen(int x, int y, const SdlWindowMetrics& m) {
  const float scale_x = m.window_width > 0 ? static_cast<float>(m.drawable_width) / m.window_width : 1.0f;
  const float scale_y = m.window_height > 0 ? static_cast<float>(m.drawable_height) / m.window_height : 1.0f;
  return {static_cast<float>(x) * scale_x, static_cast<float>(m.drawable_height - 1) - static_cast<float>(y) * scale_y};
}

std::optional<PointerButton> button_of(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return PointerButton::Primary;
    case SDL_BUTTON_RIGHT:
      return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE:
      return PointerButton::Middle;
    default:
      return std::nullopt;
  }
}

std::optional<KeyCode> key_of(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return KeyCode::Escape;
  // SDL's printable keys are their ASCII codes, as ours are.
  if (key > 0 && key < 128) return static_cast<KeyCode>(key);
  // SDL numbers F1 to F12 consecutively, so the offset carries over: F3 is 2 past SDLK_F1 and
  // gives 282 + 2 = 284.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> button_event(const SDL_MouseButtonEvent& event, const SdlWindowMetrics& metrics) {
  const auto button = button_of(event.button);
  if (!button) return std::nullopt;
  const Vector2 position = to_screen(event.x, event.y, metrics);
  return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::button_down(position, *button)
                                           : InputEvent::button_up(position, *button);
}

std::optional<InputEvent> key_event(const SDL_KeyboardEvent& event) {
  // Only key-down is filtered for repeats; a release must pass, or the key would stay held.
  if (event.type == SDL_KEYDOWN && event.repeat != 0) return std::nullopt;
  const auto key = key_of(event.keysym.sym);
  if (!key) return std::nullopt;
  return event.type == SDL_KEYDOWN ? InputEvent::key_down(*key) : InputEvent::key_up(*key);
}

SdlWindowMetrics metrics_of(Uint32 window_id) {
  SdlWindowMetrics metrics;
  // A window that no longer exists leaves all four sizes at zero, which to_screen accepts.
  if (SDL_Window* window = SDL_GetWindowFromID(window_id)) {
    SDL_GetWindowSize(window, &metrics.window_width, &metrics.window_height);
    SDL_GetWindowSizeInPixels(window, &metrics.drawable_width, &metrics.drawable_height);
  }
  return metrics;
}

// Only events with a position need a window. 0 is never a valid SDL window id, so it can stand for
// "no metrics needed".
Uint32 window_of(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    default:
      return 0;
  }
}

}  // namespace

std::optional<InputEvent> translate_sdl_event(const SDL_Event& event, const SdlWindowMetrics& metrics) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent::pointer_move(to_screen(event.motion.x, event.motion.y, metrics));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return button_event(event.button, metrics);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return key_event(event.key);
    case SDL_TEXTINPUT:
      return InputEvent::text_input(event.text.text);
    default:
      return std::nullopt;
  }
}

void feed_sdl_event(Engine& engine, const SDL_Event& event) {
  const Uint32 window = window_of(event);
  const SdlWindowMetrics metrics = window != 0 ? metrics_of(window) : SdlWindowMetrics{};
  if (const auto translated = translate_sdl_event(event, metrics)) input_system(engine).push(*translated);
}

}  // namespace engine
