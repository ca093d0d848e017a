#pragma once

#include <optional>
#include <ostream>
#include <set>

#include "engine/app/input_script.hpp"
#include "engine/core/delegate.hpp"
#include "engine/input/input_event.hpp"

namespace engine {

class Engine;

// Writes every event fed to an engine's input as a line of an input script
// (one line per event, in feeding order), stamped so that a run stepping by
// `replay_dt` from the first frame (game_headless --input FILE --dt DT)
// delivers each event in the frame it was fed in.
//  - A pointer move is written when the pointer moved, unless a press or
//    release at that point follows in its frame (the script's down and up
//    move there first); presses and releases of the primary button as down
//    and up (the other buttons have no word).
//  - A key is written when it goes down, not on the platform's repeats (the
//    script's key presses and releases it in one frame); keys without a
//    script name are left out.
//  - A text leaves out the blanks and '#' the script cannot hold (warned);
//    a text of nothing else is left out.
// Positions become fractions of the screen size, clamped to the screen.
class InputRecorder {
 public:
  InputRecorder(Engine& engine, double replay_dt, std::ostream& out);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Writes a held-back move and flushes the stream; the destructor does too.
  void flush();

  // The unscaled time a fixed-dt run reaches in the middle of the frame
  // before `frame` (0 for the first frame, whose dt is 0).
  static double stamp_for_frame(int frame, double replay_dt);

 private:
  void record(const InputEvent& event, int frame);
  void write(const ScriptedInput& line);
  std::optional<ScriptedInput> to_script(const InputEvent& event);
  std::optional<ScriptedInput> pointer_event(ScriptedInputKind kind, Vector2 position) const;
  std::optional<ScriptedInput> key_event(const InputEvent& event);
  static std::optional<ScriptedInput> text_event(std::string_view text);

  Engine* engine_;
  double replay_dt_;
  std::ostream* out_;
  std::optional<Vector2> pointer_;
  std::optional<ScriptedInput> pending_move_;  // written once the next line shows it is needed
  std::set<KeyCode> held_keys_;
  Delegate<void(const InputEvent&, int)> listener_;
};

}  // namespace engine
