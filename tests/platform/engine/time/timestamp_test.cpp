/*
 * Checks conversions between Unix milliseconds, ticks from year one, day numbers and calendar
 * fields, along with time zones and clocks. Expected instants are mostly built by passing wall()
 * fields through to_instant under kUtc, then viewed in another zone and compared by expect_wall.
 * The last test changes the TZ variable of the whole process for its duration, so nothing else may
 * read the time zone meanwhile.
 */
#include "engine/time/timestamp.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

const FixedTimeZone kUtc(0);

LocalDateTime wall(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
  LocalDateTime local;
  local.year = year, local.month = month, local.day = day;
  local.hour = hour, local.minute = minute, local.second = second, local.millisecond = ms;
  return local;
}

// The weekday comes separately because wall() does not set it; the one in expected is ignored.
void expect_wall(const LocalDateTime& actual, const LocalDateTime& expected, Weekday weekday) {
  EXPECT_EQ(actual.year, expected.year);
  EXPECT_EQ(actual.month, expected.month);
  EXPECT_EQ(actual.day, expected.day);
  EXPECT_EQ(actual.hour, expected.hour);
  EXPECT_EQ(actual.minute, expected.minute);
  EXPECT_EQ(actual.second, expected.second);
  EXPECT_EQ(actual.millisecond, expected.millisecond);
  EXPECT_EQ(actual.weekday, weekday);
}

TEST(Timestamp, TicksCountFromYearOne) {
  EXPECT_EQ(ticks_from_unix_ms(0), 621355968000000000);
  EXPECT_EQ(unix_ms_from_ticks(621355968000000000), 0);
  // A millisecond holds 10,000 ticks. One tick before the epoch belongs to millisecond -1, where
  // plain integer division would give 0.
  EXPECT_EQ(unix_ms_from_ticks(621355968000000000 - 1), -1);  // rounds down
  EXPECT_EQ(unix_ms_from_ticks(621355968000009999), 0);
  EXPECT_EQ(ticks_from_unix_ms(to_instant(wall(1, 1, 1), kUtc)), 0);
  expect_wall(to_local(unix_ms_from_ticks(0), kUtc), wall(1, 1, 1), Weekday::kMonday);
}

TEST(Timestamp, CivilDaysRoundTrip) {
  EXPECT_EQ(days_from_civil({1970, 1, 1}), 0);
  EXPECT_EQ(days_from_civil({1969, 12, 31}), -1);
  // 30 years of 365 days plus 7 leap days make 10957, then 31 + 29 days of January and February
  // 2000 make 11017.
  EXPECT_EQ(days_from_civil({2000, 3, 1}), 11017);
  EXPECT_EQ(days_from_civil({2024, 2, 29}) + 1, days_from_civil({2024, 3, 1}));
  EXPECT_EQ(days_from_civil({2100, 2, 28}) + 1, days_from_civil({2100, 3, 1}));  // not a leap year
  // Spans about 2190 years either side of 1970, so years before year one are covered too; ASSERT
  // stops at the first mismatch instead of reporting thousands.
  for (std::int64_t days = -800'000; days <= 800'000; days += 37) {
    ASSERT_EQ(days_from_civil(civil_from_days(days)), days);
  }
}

TEST(Timestamp, BreakdownUnderFixedOffset) {
  const FixedTimeZone moscow(3 * kMsPerHour);
  const std::int64_t instant = to_instant(wall(2024, 2, 29, 22, 30, 15, 250), kUtc);
  // 22:30 UTC plus three hours passes midnight, and the leap day rolls into March.
  expect_wall(to_local(instant, moscow), wall(2024, 3, 1, 1, 30, 15, 250), Weekday::kFriday);
  EXPECT_EQ(to_instant(wall(2024, 3, 1, 1, 30, 15, 250), moscow), instant);

  const FixedTimeZone behind(-(5 * kMsPerHour + 30 * kMsPerMinute));
  // Instant -1 is 23:59:59.999 UTC on 31 December 1969; taking off 5:30 leaves 18:29:59.999.
  expect_wall(to_local(-1, behind), wall(1969, 12, 31, 18, 29, 59, 999), Weekday::kWednesday);
}

TEST(Timestamp, ScriptedDaylightSavingChange) {
  // +01:00, +02:00 from 2024-03-31 01:00 UTC, +01:00 again from 2024-10-27 01:00 UTC.
  const std::int64_t spring = to_instant(wall(2024, 3, 31, 1), kUtc);
  const std::int64_t autumn = to_instant(wall(2024, 10, 27, 1), kUtc);
  // The first argument is the offset before any change. The changes are listed latest first, so
  // the zone must not depend on their order.
  const ScriptedTimeZone zone(kMsPerHour, {{autumn, kMsPerHour}, {spring, 2 * kMsPerHour}});

  expect_wall(to_local(spring - 1, zone), wall(2024, 3, 31, 1, 59, 59, 999), Weekday::kSunday);
  // A change applies from its own instant: 01:00 UTC plus the new two hours shows 03:00, one
  // millisecond after 01:59:59.999.
  expect_wall(to_local(spring, zone), wall(2024, 3, 31, 3), Weekday::kSunday);
  expect_wall(to_local(autumn - 1, zone), wall(2024, 10, 27, 2, 59, 59, 999), Weekday::kSunday);
  expect_wall(to_local(autumn, zone), wall(2024, 10, 27, 2), Weekday::kSunday);

  EXPECT_EQ(to_instant(wall(2024, 3, 31, 1, 59, 59, 999), zone), spring - 1);
  EXPECT_EQ(to_instant(wall(2024, 3, 31, 3), zone), spring);
  // 02:30 is skipped: read with the offset before the change, it shows as 03:30.
  EXPECT_EQ(to_instant(wall(2024, 3, 31, 2, 30), zone), spring + 30 * kMsPerMinute);
  // 02:30 happens twice: the earlier one.
  EXPECT_EQ(to_instant(wall(2024, 10, 27, 2, 30), zone), autumn - 30 * kMsPerMinute);
  // Past the repeated hour there is one reading again: 03:00 at +01:00 is 02:00 UTC, an hour after
  // the change.
  EXPECT_EQ(to_instant(wall(2024, 10, 27, 3), zone), autumn + kMsPerHour);
}

TEST(Timestamp, RejectsFieldsOutsideTheCalendar) {
  EXPECT_THROW(to_instant(wall(2023, 2, 29), kUtc), ArgumentOutOfRangeError);
  EXPECT_THROW(to_instant(wall(2024, 13, 1), kUtc), ArgumentOutOfRangeError);
  // Hour 24 is refused, not carried into the next day.
  EXPECT_THROW(to_instant(wall(2024, 1, 1, 24), kUtc), ArgumentOutOfRangeError);
  EXPECT_NO_THROW(to_instant(wall(2024, 2, 29, 23, 59, 59, 999), kUtc));
}

TEST(Timestamp, ManualClockMovesWhenTold) {
  ManualWallClock clock(1'000);
  clock.advance(250);
  EXPECT_EQ(clock.now_unix_ms(), 1'250);
  clock.set(-5);
  EXPECT_EQ(clock.now_unix_ms(), -5);
  EXPECT_GT(SystemWallClock().now_unix_ms(), to_instant(wall(2020, 1, 1), kUtc));
}

// Sets TZ for the life of the object and puts the old value back.
class ScopedTz {
 public:
  explicit ScopedTz(const char* tz) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTz() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Holds no value when TZ was not set, so that the destructor removes the variable instead of
  // setting it.
  std::optional<std::string> old_;
};

TEST(Timestamp, SystemZoneAppliesDaylightSaving) {
  // POSIX signs are reversed, so CET-1 is +01:00. Summer time runs from the last Sunday of March
  // to the last of October, both changes at 01:00 UTC. The guard is declared before the zone, so
  // it outlives it.
  const ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
  const SystemTimeZone zone;
  const std::int64_t spring = to_instant(wall(2024, 3, 31, 1), kUtc);
  EXPECT_EQ(zone.offset_ms_at(spring - 1), kMsPerHour);
  EXPECT_EQ(zone.offset_ms_at(spring), 2 * kMsPerHour);
  EXPECT_EQ(zone.offset_ms_at(to_instant(wall(2024, 12, 1), kUtc)), kMsPerHour);
  expect_wall(to_local(spring, zone), wall(2024, 3, 31, 3), Weekday::kSunday);
}

}  // namespace
}  // namespace engine
