#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace RateMePlugin {

// The line of a language in the rate-me text asset: one line per language,
// "<language name><one separator><text>", lines split at line feeds (a
// carriage return before one is dropped). The separator must not be a
// letter, so a name never matches a longer one.
std::optional<std::string> FindRateMeLine(std::string_view asset_text, std::string_view language);

}  // namespace RateMePlugin
