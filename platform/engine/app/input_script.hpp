#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/parse_result.hpp"
#include "engine/text/enum_table.hpp"

namespace engine {

enum class ScriptedInputKind { Down, Move, Up, Tap, Key, Text };

// The names are the words of the script.
ENGINE_ENUM_TABLE(ScriptedInputKind, {ScriptedInputKind::Down, "down"}, {ScriptedInputKind::Move, "move"},
                  {ScriptedInputKind::Up, "up"}, {ScriptedInputKind::Tap, "tap"}, {ScriptedInputKind::Key, "key"},
                  {ScriptedInputKind::Text, "text"})

// One event of a timed input script. `time` is in seconds of unscaled time;
// x and y are fractions of the screen with the origin at the bottom left
// (pointer events only); `word` is the key name of a Key event and the typed
// text of a Text event.
struct ScriptedInput {
  double time = 0.0;
  ScriptedInputKind kind = ScriptedInputKind::Tap;
  float x = 0.0f;
  float y = 0.0f;
  std::string word;
  friend bool operator==(const ScriptedInput&, const ScriptedInput&) = default;
};

// Parses a script: one event a line, "T down X Y", "T move X Y", "T up X Y",
// "T tap X Y", "T key NAME" or "T text STRING" (UTF-8 without blanks or
// '#'). Blank lines and text after '#' are ignored. Times must not decrease.
// An error names the 1-based line number.
ParseResult<std::vector<ScriptedInput>> parse_input_script(std::string_view text);

// One event as a script line (without the newline) that parses back to it.
// The caller keeps a Text event's text free of blanks and '#'.
std::string format_scripted_input(const ScriptedInput& event);

// Reads and parses a script file; an error names the file.
ParseResult<std::vector<ScriptedInput>> load_input_script(const std::filesystem::path& file);

// Hands out the events of a script as unscaled time passes.
class ScriptedInputPlayer {
 public:
  explicit ScriptedInputPlayer(std::vector<ScriptedInput> events);

  // The events whose time is at or before `unscaled_time` that were not handed
  // out yet, in script order. The view stays valid until the player is destroyed.
  std::span<const ScriptedInput> take_due(double unscaled_time);

  bool finished() const { return next_ == events_.size(); }

 private:
  std::vector<ScriptedInput> events_;
  std::size_t next_ = 0;
};

}  // namespace engine
