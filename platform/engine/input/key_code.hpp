#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Keys in the platform's numbering: printable keys are their ASCII codes,
// the rest follow from 256 (F1 282 .. F12 293). Escape doubles as the
// device's back key.
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha9 = 57,
  A = 97,
  Z = 122,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  F1 = 282,
  F12 = 293,
};

// Script and config names: "escape", "space", "return", "tab", "backspace",
// "delete", "up"/"down"/"left"/"right", "f1".."f12", a single letter or digit.
std::optional<KeyCode> key_code_from_name(std::string_view name);
// The name key_code_from_name reads back; none for keys without one.
std::optional<std::string> key_code_name(KeyCode key);

}  // namespace engine
