/*
 * Reads the system clock in whole milliseconds; that clock can be adjusted, so later readings may
 * be smaller.
 */
#include "engine/time/wall_clock.hpp"

#include <chrono>

namespace engine {

std::int64_t SystemWallClock::now_unix_ms() const {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
