/*
 * Converts between ticks, Unix milliseconds, day numbers and calendar fields. to_local adds the
 * zone's offset and splits the sum into days and time within the day; to_instant validates the
 * fields, builds the same wall-clock count and subtracts a fitting offset. Divisions that locate a
 * day or an era round down, so dates before 1970 take the same path.
 */
#include "engine/time/timestamp.hpp"

#include <string>

#include "engine/core/errors.hpp"

namespace engine {

namespace {

constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysFromYear0March1ToEpoch = 719'468;

// Built-in division truncates toward zero: -1 / 1000 gives 0, which is above the true quotient, so
// 1 is taken off. The divisor must be positive.
std::int64_t floor_div(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return quotient * divisor > value ? quotient - 1 : quotient;
}

std::int64_t floor_mod(std::int64_t value, std::int64_t divisor) { return value - floor_div(value, divisor) * divisor; }

bool is_leap_year(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int days_in_month(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

void require_field(int value, int first, int last, const char* name) {
  if (value < first || value > last) {
    throw ArgumentOutOfRangeError(name, "Value " + std::to_string(value) + " is outside the calendar range.");
  }
}

std::int64_t wall_ms(const LocalDateTime& local) {
  // The month is checked first because days_in_month uses it as an array index.
  require_field(local.month, 1, 12, "month");
  require_field(local.day, 1, days_in_month(local.year, local.month), "day");
  require_field(local.hour, 0, 23, "hour");
  require_field(local.minute, 0, 59, "minute");
  require_field(local.second, 0, 59, "second");
  require_field(local.millisecond, 0, 999, "millisecond");
  return days_from_civil({local.year, local.month, local.day}) * kMsPerDay + local.hour * kMsPerHour +
         local.minute * kMsPerMinute + local.second * 1000 + local.millisecond;
}

}  // namespace

std::int64_t unix_ms_from_ticks(std::int64_t ticks) {
  return floor_div(ticks - kUnixEpochTicks, kTicksPerMs);
}

// Counts in eras of 400 years starting on 0000-03-01, so the leap day ends
// each counted year and month lengths repeat from March on.
std::int64_t days_from_civil(const CivilDate& date) {
  // January and February belong to the counted year that began the March before.
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = floor_div(year, 400);
  const std::int64_t year_of_era = year - era * 400;                               // 0..399
  const std::int64_t month_from_march = date.month > 2 ? date.month - 3 : date.month + 9;  // 0..11
  // The fraction gives the days before a month counted from March: 31 for April (155 / 5), 61 for
  // May (308 / 5).
  const std::int64_t day_of_year = (153 * month_from_march + 2) / 5 + date.day - 1;   // 0..365
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // For 1970-01-01 the era is 4 and day_of_era 135080, so 584388 + 135080 - 719468 = 0.
  return era * kDaysPer400Years + day_of_era - kDaysFromYear0March1ToEpoch;
}

CivilDate civil_from_days(std::int64_t days) {
  const std::int64_t shifted = days + kDaysFromYear0March1ToEpoch;
  const std::int64_t era = floor_div(shifted, kDaysPer400Years);
  const std::int64_t day_of_era = shifted - era * kDaysPer400Years;  // 0..146096
  // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes 146096
  // - 100 + 4 - 1 = 145999 and gives year 399; plain division would give 400.
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;  // 0..399
  const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Inverts the month formula: day 30 gives 152 / 153 = 0 (March), day 31 gives 157 / 153 = 1
  // (April).
  const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;
  const auto day = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
  const auto month = static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
  const auto year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

LocalDateTime to_local(std::int64_t unix_ms, const TimeZone& zone) {
  const std::int64_t wall = unix_ms + zone.offset_ms_at(unix_ms);
  const std::int64_t days = floor_div(wall, kMsPerDay);
  const std::int64_t in_day = floor_mod(wall, kMsPerDay);
  const CivilDate date = civil_from_days(days);
  LocalDateTime local;
  local.year = date.year;
  local.month = date.month;
  local.day = date.day;
  local.hour = static_cast<int>(in_day / kMsPerHour);
  local.minute = static_cast<int>(in_day % kMsPerHour / kMsPerMinute);
  local.second = static_cast<int>(in_day % kMsPerMinute / 1000);
  local.millisecond = static_cast<int>(in_day % 1000);
  // Relies on Weekday counting from Sunday as 0. Day -1 gives 3, Wednesday.
  local.weekday = static_cast<Weekday>(floor_mod(days + 4, 7));  // 1970-01-01 was a Thursday
  return local;
}

std::int64_t to_instant(const LocalDateTime& local, const TimeZone& zone) {
  // Offsets stay well within a day of UTC, so the offsets in force a day before
  // and a day after bracket every instant that can show this wall time.
  const std::int64_t wall = wall_ms(local);
  const std::int64_t before = zone.offset_ms_at(wall - kMsPerDay);
  const std::int64_t after = zone.offset_ms_at(wall + kMsPerDay);
  // An offset fits only if the zone really uses it at the instant it leads to.
  const auto shows_wall = [&](std::int64_t offset) { return zone.offset_ms_at(wall - offset) == offset; };
  // When both fit, the offset before the change wins. When neither fits, the time was skipped:
  // with +1h becoming +2h at 01:00 UTC, 02:30 is read as 01:30 UTC and shows as 03:30.
  return shows_wall(before) || !shows_wall(after) ? wall - before : wall - after;
}

}  // namespace engine
