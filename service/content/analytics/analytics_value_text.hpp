#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/core/analytics/analytics_manager.hpp"

namespace KWO::AnalyticsLog {

inline constexpr std::string_view kLogScreen = "LogScreen";
inline constexpr std::string_view kMessageField = "message";

// The text form of a field value as the sinks send it: text as it is, numbers
// in their shortest form, bools "True"/"False"; a null value has none.
std::optional<std::string> TextOf(const AnalyticsValue& value);
// The text form of the "message" field; throws when it is missing or null.
std::string MessageOf(const AnalyticsFields& fields);

}  // namespace KWO::AnalyticsLog
