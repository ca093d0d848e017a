/*
 * Checks event names and logs a warning for a bad one, without changing or rejecting it.
 */
#include "engine/analytics/event_name.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine::analytics {
namespace {

// Plain ASCII ranges, independent of the locale, so each byte of a UTF-8 accented letter fails.
bool is_name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool is_valid_event_name(std::string_view name) {
  // The size counts bytes: 40 pass, 41 fail.
  return !name.empty() && name.size() <= kMaxEventNameLength && std::all_of(name.begin(), name.end(), is_name_char);
}

void warn_about_event_name(std::string_view service, std::string_view name) {
  if (is_valid_event_name(name)) return;
  log_warning(fmt::format("{}: event name \"{}\" is not 1 to {} characters of [A-Za-z0-9_]; recorded as given",
                          service, name, kMaxEventNameLength));
}

}  // namespace engine::analytics
