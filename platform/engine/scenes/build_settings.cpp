/*
 * Turns the JSON build list into a BuildSettings value and answers lookups on it.
 * BuildSettings::read fetches the text and hands it to parse, which checks each section in turn
 * and builds the object last, so a caller gets a complete value or nothing. A reason is written
 * only when the caller passed an error string. read_build_layers is a shortcut through the same
 * path that keeps just the object layers and drops the reason.
 */
#include "engine/scenes/build_settings.hpp"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/text/utf8.hpp"
#include "engine/io/file_system.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

namespace {

constexpr int kLayerCount = 32;
constexpr const char* kLayersError =
    "\"layers\" must map layer numbers 1 to 31 to distinct names (0 is \"Default\")";

// "layers": {"<index>": "<name>"}; index 0 may only repeat "Default".
std::optional<BuildSettings::LayerNames> parse_layers(const nlohmann::json& table) {
  if (!table.is_object()) return std::nullopt;
  BuildSettings::LayerNames layers;
  for (const auto& [key, name] : table.items()) {
    int index = -1;
    const auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The end check rejects keys with a numeric start: "4x" yields 4 but stops before the x.
    const bool valid_index = failure == std::errc() && end == key.data() + key.size() && index >= 0 &&
                             index < kLayerCount;
    if (!valid_index || !name.is_string() || name.get_ref<const std::string&>().empty()) return std::nullopt;
    const std::string& text = name.get_ref<const std::string&>();
    // Index 0 is accepted as a confirmation and never stored, so the list holds 1 to 31 only.
    if (index == 0) {
      if (text != "Default") return std::nullopt;
      continue;
    }
    // Different keys can give one index, as "4" and "04" do, so indices are compared as well as
    // names. Names are compared exactly here: "water" and "Water" count as distinct.
    const bool taken = text == "Default" || std::any_of(layers.begin(), layers.end(), [&](const auto& layer) {
                         return layer.first == index || layer.second == text;
                       });
    if (taken) return std::nullopt;
    layers.emplace_back(index, text);
  }
  // The JSON object yields its keys in text order, "10" before "4"; sorting restores the numeric
  // order that layers() promises.
  std::sort(layers.begin(), layers.end());
  return layers;
}

}  // namespace

std::optional<BuildSettings> BuildSettings::read(const std::string& path, std::string* error) {
  auto text = fs::read_text(path, error);
  if (!text) return std::nullopt;
  auto settings = parse(*text, error);
  // parse does not know where its text came from, so the path is added here.
  if (!settings && error) *error = path + ": " + *error;
  return settings;
}

std::optional<BuildSettings> BuildSettings::parse(std::string_view json, std::string* error) {
  // With exceptions off, malformed text gives a discarded value instead of throwing. root is
  // const, so its operator[] must not meet a missing key; contains has to come first.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("scenes") || !root["scenes"].is_array()) {
    if (error) *error = "expected an object with a \"scenes\" array";
    return std::nullopt;
  }
  std::vector<Entry> entries;
  for (const auto& item : root["scenes"]) {
    const bool valid = item.is_object() && item.contains("name") && item["name"].is_string() &&
                       item.contains("file") && item["file"].is_string();
    if (!valid) {
      if (error) *error = "every scene needs a string \"name\" and \"file\"";
      return std::nullopt;
    }
    entries.push_back(Entry{item["name"].get<std::string>(), item["file"].get<std::string>()});
  }
  std::vector<std::string> sorting_layers;
  // A missing section is fine and leaves the list empty; only a present one of the wrong shape
  // fails the parse.
  if (const auto layers = root.find("sorting_layers"); layers != root.end()) {
    const bool valid = layers->is_array() && std::all_of(layers->begin(), layers->end(),
                                                         [](const auto& name) { return name.is_string(); });
    if (!valid) {
      if (error) *error = "\"sorting_layers\" must be an array of names";
      return std::nullopt;
    }
    for (const auto& name : *layers) sorting_layers.push_back(name.get<std::string>());
  }
  BuildSettings::LayerNames layers;
  if (const auto table = root.find("layers"); table != root.end()) {
    auto parsed = parse_layers(*table);
    if (!parsed) {
      if (error) *error = kLayersError;
      return std::nullopt;
    }
    layers = std::move(*parsed);
  }
  return BuildSettings(std::move(entries), std::move(sorting_layers), std::move(layers));
}

BuildSettings::LayerNames read_build_layers(const std::string& asset_root) {
  const std::string root = asset_root.empty() ? Resources::default_asset_root() : asset_root;
  const auto settings = BuildSettings::read(fs::join(root, "BuildSettings.json"), nullptr);
  return settings ? settings->layers() : BuildSettings::LayerNames{};
}

std::string BuildSettings::name_at(int index) const {
  if (index < 0 || index >= count()) return {};
  return entries_[static_cast<std::size_t>(index)].name;
}

int BuildSettings::index_of(std::string_view name) const {
  // Entries are not checked for duplicates, so the first match in list order wins.
  for (int i = 0; i < count(); ++i) {
    if (text::iequals(entries_[static_cast<std::size_t>(i)].name, name)) return i;
  }
  return -1;
}

}  // namespace engine
