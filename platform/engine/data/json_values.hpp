#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/color.hpp"

namespace engine {

// A float as the shortest decimal that reads back to it (0.1f prints "0.1").
nlohmann::json json_float(float value);
// An array of exactly `out.size()` numbers; false (out unchanged) otherwise.
bool read_floats(const nlohmann::json& value, std::span<float> out);
nlohmann::json write_floats(std::span<const float> values);
// [r, g, b, a], [r, g, b] (alpha 1), "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> read_color(const nlohmann::json& value);
// The "ref" id of {"ref": "<id>"}; nothing for any other shape.
std::optional<std::string_view> reference_id(const nlohmann::json& value);
nlohmann::json write_reference(const std::string* id);

}  // namespace engine

namespace engine {

// "expected <what>, got <JSON type>" for wrong-type warnings.
std::string wrong_type(std::string_view expected, const nlohmann::json& got);

}  // namespace engine
