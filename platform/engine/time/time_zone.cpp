/*
 * Finds the UTC offset in force at an instant, from the C library's zone data or by binary search
 * in a sorted list of transitions.
 */
#include "engine/time/time_zone.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

// localtime_r is not required to load TZ itself.
SystemTimeZone::SystemTimeZone() { tzset(); }

std::int64_t SystemTimeZone::offset_ms_at(std::int64_t unix_ms) const {
  // Rounded down, so instants before 1970 land in the right second.
  const auto seconds = static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(unix_ms)).count());
  std::tm local{};
  // A failed conversion falls back to UTC.
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

ScriptedTimeZone::ScriptedTimeZone(std::int64_t initial_offset_ms, std::vector<ZoneTransition> transitions)
    : initial_offset_ms_(initial_offset_ms), transitions_(std::move(transitions)) {
  // Stable, so of two transitions at the same instant the one listed later wins.
  std::stable_sort(transitions_.begin(), transitions_.end(),
                   [](const ZoneTransition& a, const ZoneTransition& b) { return a.from_unix_ms < b.from_unix_ms; });
}

std::int64_t ScriptedTimeZone::offset_ms_at(std::int64_t unix_ms) const {
  // Finds the first transition strictly after the instant; the one before it is in force,
  // including one that starts exactly then.
  const auto after = std::upper_bound(
      transitions_.begin(), transitions_.end(), unix_ms,
      [](std::int64_t instant, const ZoneTransition& transition) { return instant < transition.from_unix_ms; });
  return after == transitions_.begin() ? initial_offset_ms_ : std::prev(after)->offset_ms;
}

}  // namespace engine
