/*
 * Turns header text into a byte count by trimming blanks and then requiring the whole remainder to
 * be one number.
 */
#include "service/content/bundles/content_length.hpp"

#include <charconv>
#include <limits>

namespace KWO::AssetBundles {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view blanks = " \t";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::optional<std::int64_t> ParseContentLength(std::string_view header) {
  const std::string_view digits = TrimBlanks(header);
  // std::from_chars accepts a leading minus, so this test is what rejects "-5".
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // "12x" stops before the x, and a number too large for 64 bits sets the error.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace KWO::AssetBundles
