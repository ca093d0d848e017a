#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/errors.hpp"

namespace engine::sdk::analytics {

class RemoteConfigError : public EngineError {
 public:
  explicit RemoteConfigError(const std::string& message) : EngineError("RemoteConfigError", message) {}
};

// One remote value as activated. A missing key reads "", false and 0.
//  - as_string: a JSON string's text, else the compact JSON text (objects too).
//  - as_bool: true/false, or the texts "true"/"1"/"yes"/"on" and
//    "false"/"0"/"no"/"off"/"" in any case; anything else throws.
//  - as_int64: an integer in the int64 range (signed or unsigned JSON, an
//    integral floating-point number, or integer text); anything else throws.
class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(nlohmann::json value) : value_(std::move(value)) {}

  bool exists() const { return value_.has_value(); }
  std::string as_string() const;
  bool as_bool() const;
  std::int64_t as_int64() const;

 private:
  std::optional<nlohmann::json> value_;
};

}  // namespace engine::sdk::analytics
