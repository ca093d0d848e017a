/*
 * Converts between JSON and the small values that fields are made of: floats, float arrays, colors
 * and references. The readers report a bad shape through their return value and leave warning to
 * the caller, for which wrong_type builds the text. The writers produce the shapes that the
 * matching readers accept.
 */
#include "engine/data/json_values.hpp"

#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<Color> parse_hex_color(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  // Each step consumes two digits. Seven characters give i = 0 to 2 and leave alpha at 1; nine
  // characters also fill i = 3. "#FF8000" gives 1, 128/255 and 0.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const auto high = hex_digit(text[1 + i * 2]);
    const auto low = hex_digit(text[2 + i * 2]);
    if (!high || !low) return std::nullopt;
    channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

nlohmann::json json_float(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // JSON numbers are doubles here, and widening 0.1f directly would print 0.10000000149011612.
  // Going through the shortest float text gives the double nearest to 0.1 instead.
  return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

bool read_floats(const nlohmann::json& value, std::span<float> out) {
  if (!value.is_array() || value.size() != out.size()) return false;
  // All elements are checked before the first write, so a bad element cannot leave `out` half
  // filled.
  for (const auto& element : value) {
    if (!element.is_number()) return false;
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = value[i].get<float>();
  return true;
}

nlohmann::json write_floats(std::span<const float> values) {
  nlohmann::json out = nlohmann::json::array();
  for (float value : values) out.push_back(json_float(value));
  return out;
}

std::optional<Color> read_color(const nlohmann::json& value) {
  if (value.is_string()) return parse_hex_color(value.get_ref<const std::string&>());
  float channels[4] = {0, 0, 0, 1};
  if (value.is_array() && value.size() == 3 && read_floats(value, std::span(channels, 3))) {
    return Color{channels[0], channels[1], channels[2], 1.0f};
  }
  if (read_floats(value, channels)) return Color{channels[0], channels[1], channels[2], channels[3]};
  return std::nullopt;
}

std::optional<std::string_view> reference_id(const nlohmann::json& value) {
  // An object with any key besides "ref" is not treated as a reference.
  if (!value.is_object() || value.size() != 1) return std::nullopt;
  const auto it = value.find("ref");
  if (it == value.end() || !it->is_string()) return std::nullopt;
  return std::string_view(it->get_ref<const std::string&>());
}

nlohmann::json write_reference(const std::string* id) {
  // A null pointer means no target and is written as JSON null.
  if (!id) return nullptr;
  return nlohmann::json{{"ref", *id}};
}

}  // namespace engine

namespace engine {

std::string wrong_type(std::string_view expected, const nlohmann::json& got) {
  return "expected " + std::string(expected) + ", got " + got.type_name();
}

}  // namespace engine
