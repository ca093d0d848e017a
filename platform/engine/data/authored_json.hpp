#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses an authored file without exceptions; nothing (and an error naming
// the file) when the text is not JSON.
std::optional<nlohmann::json> parse_authored_json(std::string_view text, std::string_view file_label);

}  // namespace engine
