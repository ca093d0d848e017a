#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// Source of the current instant: UTC milliseconds since 1970-01-01 00:00.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t now_unix_ms() const = 0;
};

class SystemWallClock final : public WallClock {
 public:
  std::int64_t now_unix_ms() const override;
};

// A clock that moves only when told to; safe to read from any thread.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(std::int64_t unix_ms = 0) : now_(unix_ms) {}

  std::int64_t now_unix_ms() const override { return now_.load(); }
  void set(std::int64_t unix_ms) { now_.store(unix_ms); }
  void advance(std::int64_t ms) { now_.fetch_add(ms); }

 private:
  std::atomic<std::int64_t> now_;
};

}  // namespace engine
