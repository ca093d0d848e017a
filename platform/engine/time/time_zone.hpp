#pragma once

#include <cstdint>
#include <vector>

namespace engine {

inline constexpr std::int64_t kMsPerMinute = 60'000;
inline constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;

// Offset of local time from UTC at an instant (local = UTC + offset).
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  virtual std::int64_t offset_ms_at(std::int64_t unix_ms) const = 0;
};

// The process's zone through localtime_r, so daylight saving applies. The
// zone (TZ) is read when the object is made.
class SystemTimeZone final : public TimeZone {
 public:
  SystemTimeZone();
  std::int64_t offset_ms_at(std::int64_t unix_ms) const override;
};

class FixedTimeZone final : public TimeZone {
 public:
  explicit FixedTimeZone(std::int64_t offset_ms) : offset_ms_(offset_ms) {}
  std::int64_t offset_ms_at(std::int64_t) const override { return offset_ms_; }

 private:
  std::int64_t offset_ms_;
};

// From `from_unix_ms` on (until the next transition) the offset is `offset_ms`.
struct ZoneTransition {
  std::int64_t from_unix_ms = 0;
  std::int64_t offset_ms = 0;
};

// A zone with a written list of offset changes, for tests.
class ScriptedTimeZone final : public TimeZone {
 public:
  ScriptedTimeZone(std::int64_t initial_offset_ms, std::vector<ZoneTransition> transitions);
  std::int64_t offset_ms_at(std::int64_t unix_ms) const override;

 private:
  std::int64_t initial_offset_ms_;
  std::vector<ZoneTransition> transitions_;  // sorted by instant
};

}  // namespace engine
