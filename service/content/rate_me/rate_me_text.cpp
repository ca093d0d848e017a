/*
 * Finds a language's text by walking the asset line by line on views, copying only the part it
 * returns.
 */
#include "service/content/rate_me/rate_me_text.hpp"

namespace RateMePlugin {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::optional<std::string> FindRateMeLine(std::string_view asset_text, std::string_view language) {
  // An empty name would otherwise match the first line that starts with a non-letter.
  if (language.empty()) return std::nullopt;
  while (!asset_text.empty()) {
    const std::size_t end = asset_text.find('\n');
    const std::string_view line = WithoutCarriageReturn(asset_text.substr(0, end));
    asset_text = end == std::string_view::npos ? std::string_view{} : asset_text.substr(end + 1);
    // The strict size test makes sure there is a separator to read. For English, the line
    // "English:Hi" gives "Hi", while "EnglishUS:Hi" is passed over because U is a letter.
    if (line.size() > language.size() && line.starts_with(language) && !IsAsciiLetter(line[language.size()])) {
      return std::string(line.substr(language.size() + 1));
    }
  }
  return std::nullopt;
}

}  // namespace RateMePlugin
