#pragma once

#include <cstdint>

#include "engine/time/time_zone.hpp"
#include "engine/time/wall_clock.hpp"

namespace engine {

// Ticks: 100 ns units since 0001-01-01 00:00 UTC (proleptic Gregorian).
inline constexpr std::int64_t kTicksPerMs = 10'000;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

constexpr std::int64_t ticks_from_unix_ms(std::int64_t unix_ms) { return kUnixEpochTicks + unix_ms * kTicksPerMs; }
// Rounds down to the millisecond.
std::int64_t unix_ms_from_ticks(std::int64_t ticks);

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  bool operator==(const CivilDate&) const = default;
};

std::int64_t days_from_civil(const CivilDate& date);
CivilDate civil_from_days(std::int64_t days);

enum class Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

struct LocalDateTime {
  int year = 1970;
  int month = 1;         // 1..12
  int day = 1;           // 1..31
  int hour = 0;          // 0..23
  int minute = 0;        // 0..59
  int second = 0;        // 0..59
  int millisecond = 0;   // 0..999
  Weekday weekday = Weekday::kThursday;  // derived; ignored by to_instant
};

// The wall time of an instant in a zone.
LocalDateTime to_local(std::int64_t unix_ms, const TimeZone& zone);

// The instant showing `local` in `zone`. A wall time that occurs twice (clocks
// set back) gives the earlier instant; one skipped by clocks set forward is read
// with the offset before the change, so it lands as far after the change.
// Fields out of their ranges throw ArgumentOutOfRangeError.
std::int64_t to_instant(const LocalDateTime& local, const TimeZone& zone);

}  // namespace engine
