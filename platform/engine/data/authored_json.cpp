/*
 * Turns authored text into a JSON document, reporting bad text through the log and an empty
 * result.
 */
#include "engine/data/authored_json.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

std::optional<nlohmann::json> parse_authored_json(std::string_view text, std::string_view file_label) {
  // The final false makes a parse failure come back as a discarded value.
  auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    log_error(fmt::format("{}: not valid JSON", file_label));
    return std::nullopt;
  }
  return document;
}

}  // namespace engine
