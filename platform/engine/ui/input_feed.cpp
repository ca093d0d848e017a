/*
 * Translates one frame of engine events into UI pointer samples, typed text and editing keys. Text
 * and keys are appended to what the input already holds, while pointer samples are collected in a
 * local track and replace the old ones at the end. The held state of the previous samples seeds
 * that track, so a drag goes on across frames.
 */
#include "engine/ui/input_feed.hpp"

#include <optional>

#include "engine/input/input_state.hpp"

namespace engine::ui {

namespace {

std::optional<UiKey> ui_key(KeyCode key) {
  switch (key) {
    case KeyCode::Backspace:
      return UiKey::Backspace;
    case KeyCode::LeftArrow:
      return UiKey::Left;
    case KeyCode::RightArrow:
      return UiKey::Right;
    case KeyCode::Return:
      return UiKey::Enter;
    case KeyCode::Escape:
      return UiKey::Escape;
    default:
      return std::nullopt;
  }
}

bool mouse_held(const PointerInput& input) {
  // Searches from the back because the latest sample of pointer 0 has its current state.
  for (auto it = input.pointers.rbegin(); it != input.pointers.rend(); ++it) {
    if (it->id == 0) return it->held;
  }
  return false;
}

// Pointer 0's samples of one frame.
class MouseTrack {
 public:
  explicit MouseTrack(bool held) : held_(held) {}

  void move(Vector2 position) {
    // Moves in a row collapse into one sample, but a press or release keeps its own position.
    // Move, move, press, move, move, release gives four samples: the second move, the press, the
    // last held move and the release.
    if (!samples_.empty() && !last_is_edge_) {
      samples_.back().position = position;
    } else {
      samples_.push_back({0, position, held_});
      last_is_edge_ = false;
    }
  }
  void button(Vector2 position, bool held) {
    held_ = held;
    samples_.push_back({0, position, held});
    last_is_edge_ = true;
  }
  std::vector<PointerSample>& samples() { return samples_; }

 private:
  bool held_;
  bool last_is_edge_ = false;
  std::vector<PointerSample> samples_;
};

}  // namespace

void feed_from_input(const InputState& state, PointerInput& input) {
  MouseTrack mouse(mouse_held(input));
  for (const InputEvent& event : state.events()) {
    switch (event.kind) {
      case InputEvent::Kind::PointerMove:
        mouse.move(event.position);
        break;
      case InputEvent::Kind::ButtonDown:
      case InputEvent::Kind::ButtonUp:
        if (event.button == PointerButton::Primary) mouse.button(event.position, event.kind == InputEvent::Kind::ButtonDown);
        break;
      case InputEvent::Kind::KeyDown:
        if (const auto key = ui_key(event.key)) input.keys.push_back(*key);
        break;
      case InputEvent::Kind::KeyUp:
        break;
      case InputEvent::Kind::Text:
        input.text += event.text;
        break;
    }
  }
  // Replaces the whole list, samples of other pointer ids included.
  if (!mouse.samples().empty()) input.pointers = std::move(mouse.samples());
}

}  // namespace engine::ui
