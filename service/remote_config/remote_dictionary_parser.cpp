/*
 * Converts JSON text to name and value pairs, keeping an absent dictionary (nullopt) apart from
 * bad input (an exception).
 */
#include "service/remote_config/remote_dictionary_parser.hpp"

#include <algorithm>
#include <cctype>

#include "sdk/analytics/config_value.hpp"

namespace KWO::Services {

namespace {

bool IsBlank(std::string_view text) {
  // Empty text counts as blank too. The unsigned char parameter matters, because isspace is
  // undefined for negative values.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::optional<RemoteDictionary> ParseRemoteDictionary(std::string_view text) {
  using engine::sdk::analytics::RemoteConfigError;
  // Checked before parsing, since the parser would report empty text as malformed.
  if (IsBlank(text)) return std::nullopt;
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) throw RemoteConfigError("The remote value is not valid JSON");
  if (parsed.is_null()) return std::nullopt;
  if (!parsed.is_object()) throw RemoteConfigError("The remote value is not a JSON object");
  RemoteDictionary dictionary;
  dictionary.reserve(parsed.size());
  for (auto& [name, value] : parsed.items()) dictionary.emplace_back(name, std::move(value));
  return dictionary;
}

}  // namespace KWO::Services
