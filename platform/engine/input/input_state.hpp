#pragma once

#include <array>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/input/input_event.hpp"

namespace engine {

// What the devices did in one frame: pointer position and delta, button and
// key edges, and the events themselves in arrival order. Edges are per
// frame: a press and a release inside one frame both show.
class InputState {
 public:
  // Starts a new frame: edges, delta and the event list are cleared; held
  // buttons and keys and the pointer position stay.
  void begin_frame();
  void apply(const InputEvent& event);

  Vector2 pointer_position() const { return pointer_position_; }
  // This frame's pointer movement in pixels; exactly 0 while it stands still.
  Vector2 pointer_delta() const { return pointer_position_ - frame_start_position_; }
  float horizontal_axis() const { return pointer_delta().x; }

  bool button_down(PointerButton button) const { return buttons_[index(button)].down; }
  bool button_held(PointerButton button) const { return buttons_[index(button)].held; }
  bool button_up(PointerButton button) const { return buttons_[index(button)].up; }
  // The mouse is the one touch (id 0), present while the primary button is held.
  int touch_count() const { return button_held(PointerButton::Primary) ? 1 : 0; }
  bool any_touch() const { return touch_count() > 0; }

  bool key_down(KeyCode key) const { return keys_down_.contains(key); }
  bool key_held(KeyCode key) const { return keys_held_.contains(key); }
  bool key_up(KeyCode key) const { return keys_up_.contains(key); }
  bool any_key_down(std::initializer_list<KeyCode> keys) const;

  // The text typed this frame (every text event, in order).
  const std::string& typed_text() const { return typed_text_; }

  // This frame's events in arrival order.
  std::span<const InputEvent> events() const { return events_; }

 private:
  struct ButtonState {
    bool down = false;
    bool held = false;
    bool up = false;
  };
  static std::size_t index(PointerButton button) { return static_cast<std::size_t>(button); }

  Vector2 pointer_position_;
  Vector2 frame_start_position_;
  std::array<ButtonState, kPointerButtonCount> buttons_{};
  std::set<KeyCode> keys_down_;
  std::set<KeyCode> keys_held_;
  std::set<KeyCode> keys_up_;
  std::string typed_text_;
  std::vector<InputEvent> events_;
};

}  // namespace engine
