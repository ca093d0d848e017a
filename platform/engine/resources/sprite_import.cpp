/*
 * Turns a sidecar's JSON text into sprite import settings, checking each value's type before
 * reading it. The sprite's own values come first, then the slices, which share the pivot and
 * number-array checks. The first malformed value ends the parse with a reason and no settings;
 * optional keys that are missing keep their defaults.
 */
#include "engine/resources/sprite_import.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// Checking length and types first keeps the later indexing in range and get<float>() from throwing
// a type error.
bool is_number_array(const Json& value, std::size_t size) {
  if (!value.is_array() || value.size() != size) return false;
  return std::all_of(value.begin(), value.end(), [](const Json& item) { return item.is_number(); });
}

// Reads an optional [x, y] pivot; false when present but malformed.
bool read_pivot(const Json& object, Vector2& pivot) {
  if (!object.contains("pivot")) return true;
  const Json& value = object["pivot"];
  if (!is_number_array(value, 2)) return false;
  pivot = {value[0].get<float>(), value[1].get<float>()};
  return true;
}

bool read_slice(const Json& item, SpriteImportSettings::Slice& slice) {
  if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) return false;
  if (!item.contains("rect") || !is_number_array(item["rect"], 4)) return false;
  const Json& rect = item["rect"];
  slice.name = item["name"].get<std::string>();
  slice.rect = {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
  // A slice without a pivot keeps its own default centre; it does not inherit the sprite's pivot.
  return read_pivot(item, slice.pivot);
}

}  // namespace

std::optional<SpriteImportSettings> SpriteImportSettings::parse(std::string_view json, std::string* error) {
  // `error` may be null, in which case the reason is dropped and the result is still empty.
  auto fail = [&](std::string reason) -> std::optional<SpriteImportSettings> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // The false turns exceptions off: malformed text gives a discarded value, which the next line
  // tests.
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("the import settings are not a JSON object");
  SpriteImportSettings settings;
  if (root.contains("pixels_per_unit")) {
    if (!root["pixels_per_unit"].is_number()) return fail("\"pixels_per_unit\" must be a number");
    settings.pixels_per_unit = root["pixels_per_unit"].get<float>();
  }
  if (!read_pivot(root, settings.pivot)) return fail("\"pivot\" must be [x, y]");
  if (!root.contains("slices")) return settings;
  if (!root["slices"].is_array()) return fail("\"slices\" must be a list");
  for (const Json& item : root["slices"]) {
    Slice slice;
    if (!read_slice(item, slice)) return fail("each slice needs a \"name\", a \"rect\" [x, y, w, h] and may have a \"pivot\" [x, y]");
    settings.slices.push_back(std::move(slice));
  }
  return settings;
}

}  // namespace engine
