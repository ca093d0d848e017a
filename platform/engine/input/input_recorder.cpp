/*
 * Listens to the InputSystem's fed event and writes what it hears as script lines. Each event is
 * converted and stamped with a time in its frame; a move is held back until the next line shows
 * whether a press or release already implies it, and other lines are written at once. The
 * destructor detaches the listener and then flushes, so the engine and the stream must outlive the
 * recorder.
 */
#include "engine/input/input_recorder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/log/log.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

namespace {

// A down or up line at the move's point and time moves the pointer there itself.
bool carries_move(const ScriptedInput& line, const ScriptedInput& move) {
  // Exact comparison works because equal pixel positions pass through the same division and give
  // equal fractions while the screen size stays the same.
  return (line.kind == ScriptedInputKind::Down || line.kind == ScriptedInputKind::Up) && line.time == move.time &&
         line.x == move.x && line.y == move.y;
}

// The cast keeps the bytes of multi-byte UTF-8 characters: where char is signed they are negative
// and would otherwise compare below the space and be dropped.
bool script_can_hold(char c) { return c != '#' && static_cast<unsigned char>(c) > ' '; }

float screen_fraction(float pixels, int size) {
  // A size of 0 gives 0 instead of a division by zero; pixel 2000 on a screen 1920 wide gives 1.
  return size > 0 ? std::clamp(pixels / static_cast<float>(size), 0.0f, 1.0f) : 0.0f;
}

}  // namespace

InputRecorder::InputRecorder(Engine& engine, double replay_dt, std::ostream& out)
    : engine_(&engine),
      replay_dt_(replay_dt),
      out_(&out),
      listener_([this](const InputEvent& event, int frame) { record(event, frame); }) {
  // The delegate is a member so that the destructor can remove the same one.
  input_system(engine).fed().add(listener_);
}

InputRecorder::~InputRecorder() {
  input_system(*engine_).fed().remove(listener_);
  flush();
}

void InputRecorder::flush() {
  if (pending_move_) write(*pending_move_);
  pending_move_.reset();
  out_->flush();
}

// With a replay_dt of 0.02, frame 1 gives 0, frame 2 gives 0.01 and frame 3 gives 0.03. A
// fixed-step run stands at 0.02 in frame 2 and 0.04 in frame 3, so the stamp 0.03 is first reached
// in frame 3.
double InputRecorder::stamp_for_frame(int frame, double replay_dt) {
  if (frame <= 1) return 0.0;
  // Rounded to microseconds for a readable script; half a frame of margin
  // keeps the stamp inside its frame.
  return std::round((frame - 1.5) * replay_dt * 1e6) / 1e6;
}

void InputRecorder::record(const InputEvent& event, int frame) {
  auto line = to_script(event);
  // An event without a line returns before the held-back move is touched, so that move can still
  // merge with a later press.
  if (!line) return;
  line->time = stamp_for_frame(frame, replay_dt_);
  // A move to a point and a press there in one frame leave only the down line; a move followed by
  // a key writes the move first, which keeps the feeding order.
  if (pending_move_ && !carries_move(*line, *pending_move_)) write(*pending_move_);
  pending_move_.reset();
  if (line->kind == ScriptedInputKind::Move) {
    pending_move_ = std::move(line);
  } else {
    write(*line);
  }
}

void InputRecorder::write(const ScriptedInput& line) { *out_ << format_scripted_input(line) << '\n'; }

std::optional<ScriptedInput> InputRecorder::to_script(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerMove:
      // pointer_ is empty at the start, so the first move is always recorded, wherever it lands.
      if (pointer_ == event.position) return std::nullopt;
      pointer_ = event.position;
      return pointer_event(ScriptedInputKind::Move, event.position);
    case Kind::ButtonDown:
    case Kind::ButtonUp:
      // Returns before pointer_ changes: no line is written for this button, so a later move to
      // the same point must still be recorded.
      if (event.button != PointerButton::Primary) return std::nullopt;
      pointer_ = event.position;
      return pointer_event(event.kind == Kind::ButtonDown ? ScriptedInputKind::Down : ScriptedInputKind::Up,
                           event.position);
    case Kind::KeyDown:
    case Kind::KeyUp:
      return key_event(event);
    case Kind::Text:
      return text_event(event.text);
  }
  return std::nullopt;
}

std::optional<ScriptedInput> InputRecorder::pointer_event(ScriptedInputKind kind, Vector2 position) const {
  const RenderWorld& world = engine_->module_state<RenderWorld>();
  return ScriptedInput{.kind = kind,
                       .x = screen_fraction(position.x, world.screen_width()),
                       .y = screen_fraction(position.y, world.screen_height()),
                       .word = {}};
}

std::optional<ScriptedInput> InputRecorder::key_event(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::KeyUp) {
    held_keys_.erase(event.key);
    return std::nullopt;
  }
  // The insert fails for a key already held, which drops the repeats until a KeyUp erases it.
  if (!held_keys_.insert(event.key).second) return std::nullopt;
  auto name = key_code_name(event.key);
  if (!name) return std::nullopt;
  return ScriptedInput{.kind = ScriptedInputKind::Key, .word = std::move(*name)};
}

std::optional<ScriptedInput> InputRecorder::text_event(std::string_view text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), script_can_hold);
  // The sizes differ only when something was filtered out: "a #1" is kept as "a1" and warned
  // about.
  if (kept.size() != text.size()) {
    log_warning(fmt::format("Input recorder: blanks and '#' of the typed text '{}' are left out", text));
  }
  if (kept.empty()) return std::nullopt;
  return ScriptedInput{.kind = ScriptedInputKind::Text, .word = std::move(kept)};
}

}  // namespace engine
