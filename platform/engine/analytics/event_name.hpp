#pragma once

#include <cstddef>
#include <string_view>

namespace engine::analytics {

inline constexpr std::size_t kMaxEventNameLength = 40;

// An event name the analytics back ends accept as it is: 1 to 40 characters
// of A-Z a-z 0-9 and '_'.
bool is_valid_event_name(std::string_view name);

// Logs a warning naming `service` when the name is not valid; the caller
// records the event as given either way.
void warn_about_event_name(std::string_view service, std::string_view name);

}  // namespace engine::analytics
