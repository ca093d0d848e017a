/*
 * Translates between script key names and KeyCode values in both directions. One table serves the
 * named keys both ways, letters and digits use their character value, and function keys are
 * computed as an offset from F1. A name produced by key_code_name is accepted by
 * key_code_from_name, so the two must change together.
 */
#include "engine/input/key_code.hpp"

#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, KeyCode>, 10> kNamedKeys{{
    {"escape", KeyCode::Escape},
    {"space", KeyCode::Space},
    {"return", KeyCode::Return},
    {"tab", KeyCode::Tab},
    {"backspace", KeyCode::Backspace},
    {"delete", KeyCode::Delete},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
}};

std::optional<KeyCode> function_key(std::string_view name) {
  if (name.size() < 2 || name[0] != 'f') return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
  // The number must use up the rest of the name and lie in 1 to 12, so "f1x" and "f13" are
  // refused.
  if (error != std::errc() || end != name.data() + name.size() || number < 1 || number > 12) return std::nullopt;
  // Relies on F1 to F12 having consecutive values: "f5" becomes F1 + 4.
  return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
}

}  // namespace

std::optional<KeyCode> key_code_from_name(std::string_view name) {
  for (const auto& [key_name, code] : kNamedKeys) {
    if (key_name == name) return code;
  }
  if (name.size() == 1) {
    const char c = name[0];
    // Relies on KeyCode giving these keys their character value; uppercase letters match nothing.
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
  }
  return function_key(name);
}

std::optional<std::string> key_code_name(KeyCode key) {
  for (const auto& [key_name, code] : kNamedKeys) {
    if (code == key) return std::string(key_name);
  }
  const int value = static_cast<int>(key);
  if ((value >= 'a' && value <= 'z') || (value >= '0' && value <= '9')) return std::string(1, static_cast<char>(value));
  if (key >= KeyCode::F1 && key <= KeyCode::F12) return "f" + std::to_string(value - static_cast<int>(KeyCode::F1) + 1);
  return std::nullopt;
}

}  // namespace engine
