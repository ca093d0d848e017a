#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// Either a parsed value or a human-readable error text.
template <class T>
struct ParseResult {
  std::optional<T> value;
  std::string error;

  static ParseResult success(T parsed) { return ParseResult{std::move(parsed), {}}; }
  static ParseResult failure(std::string message) { return ParseResult{std::nullopt, std::move(message)}; }
  explicit operator bool() const { return value.has_value(); }
};

}  // namespace engine
