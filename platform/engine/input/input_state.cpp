/*
 * Folds device events into a snapshot of one frame. begin_frame() clears what belongs to a single
 * frame, then apply() adds events in arrival order and derives the edges from the held state,
 * which carries over between frames.
 */
#include "engine/input/input_state.hpp"

#include <algorithm>

namespace engine {

void InputState::begin_frame() {
  frame_start_position_ = pointer_position_;
  for (ButtonState& button : buttons_) button.down = button.up = false;
  keys_down_.clear();
  keys_up_.clear();
  typed_text_.clear();
  events_.clear();
}

void InputState::apply(const InputEvent& event) {
  events_.push_back(event);
  if (event.is_pointer()) pointer_position_ = event.position;
  // Key and text events also pass here with their default button, but only the button cases use
  // the result.
  ButtonState& button = buttons_[index(event.button)];
  switch (event.kind) {
    case InputEvent::Kind::PointerMove:
      break;
    case InputEvent::Kind::ButtonDown:
      // A second down while held is no new press, yet an edge already set this frame survives.
      // Down, up, down in one frame leaves down, up and held all true.
      button.down = !button.held || button.down;
      button.held = true;
      break;
    case InputEvent::Kind::ButtonUp:
      button.up = button.held || button.up;
      button.held = false;
      break;
    case InputEvent::Kind::KeyDown:
      // A repeat of a held key is no new press.
      if (keys_held_.insert(event.key).second) keys_down_.insert(event.key);
      break;
    case InputEvent::Kind::KeyUp:
      // A release of a key that was not held leaves no edge.
      if (keys_held_.erase(event.key) > 0) keys_up_.insert(event.key);
      break;
    case InputEvent::Kind::Text:
      typed_text_ += event.text;
      break;
  }
}

bool InputState::any_key_down(std::initializer_list<KeyCode> keys) const {
  return std::any_of(keys.begin(), keys.end(), [this](KeyCode key) { return key_down(key); });
}

}  // namespace engine
