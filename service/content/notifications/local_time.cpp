/*
 * Converts between instants and local day numbers, with the time zone given by the caller.
 */
#include "service/content/notifications/local_time.hpp"

namespace KWO {

std::int64_t LocalInstant(std::int64_t day, std::int64_t minutes, const engine::TimeZone& zone) {
  constexpr std::int64_t kMinutesPerDay = 24 * 60;
  // Whole days carry into the date: day 10 with 1500 minutes becomes day 11 at 01:00. Minutes must
  // not be negative, or the remainder would be too.
  const engine::CivilDate date = engine::civil_from_days(day + minutes / kMinutesPerDay);
  const std::int64_t in_day = minutes % kMinutesPerDay;
  engine::LocalDateTime local;
  local.year = date.year;
  local.month = date.month;
  local.day = date.day;
  local.hour = static_cast<int>(in_day / 60);
  local.minute = static_cast<int>(in_day % 60);
  return engine::to_instant(local, zone);
}

std::int64_t LocalDay(std::int64_t unix_ms, const engine::TimeZone& zone) {
  const engine::LocalDateTime local = engine::to_local(unix_ms, zone);
  return engine::days_from_civil({local.year, local.month, local.day});
}

}  // namespace KWO
