/*
 * Turns the preset's JSON into an AdsPreset by starting from the defaults and overwriting them
 * with the fields that can be used. The two lists are parsed here entry by entry, while the single
 * values go through the shared json_fields readers.
 */
#include "sdk/ads/ads_preset.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "sdk/ads/json_fields.hpp"

namespace engine::sdk::ads {
namespace {

constexpr std::string_view kSource = "ads preset";

// Fixes the source name, so that warnings about a field say which file it came from.
template <class T>
void read(const nlohmann::json& json, const char* key, T& target) {
  json_fields::read(json, kSource, key, target);
}

}  // namespace

AdsPreset AdsPreset::from_json(const nlohmann::json& json) {
  AdsPreset preset;
  if (!json.is_object()) return preset;
  if (const auto formats = json.find("default_formats"); formats != json.end() && formats->is_array()) {
    // An array replaces the default list instead of extending it, so an empty array leaves no
    // formats.
    preset.default_formats.clear();
    for (const auto& format : *formats) {
      // An entry that is not a string becomes nullopt and so gets the same warning as an unknown
      // name.
      const auto type = format.is_string() ? enum_parse<AdType>(format.get<std::string>()) : std::nullopt;
      if (type) {
        preset.default_formats.push_back(*type);
      } else {
        log_warning(fmt::format("ads preset: unknown format {}", format.dump()));
      }
    }
  }
  if (const auto ids = json.find("manager_ids"); ids != json.end() && ids->is_array()) {
    // Order matters here, because build() picks an identifier by its index in this list.
    preset.manager_ids.clear();
    for (const auto& id : *ids) {
      if (id.is_string()) preset.manager_ids.push_back(id.get<std::string>());
    }
  }
  json_fields::read_enum(json, kSource, "banner_size", preset.banner_size);
  read(json, "load_delay", preset.load_delay);
  read(json, "retry_delay", preset.retry_delay);
  read(json, "close_delay", preset.close_delay);
  read(json, "reward_delay", preset.reward_delay);
  read(json, "network_name", preset.network_name);
  read(json, "revenue_per_impression", preset.revenue_per_impression);
  return preset;
}

}  // namespace engine::sdk::ads
