#pragma once

#include <cstdint>

#include "engine/time/time_zone.hpp"
#include "engine/time/timestamp.hpp"

namespace KWO {

// The instant of a local wall time `minutes` after the start of the day that
// is `day` days after 1970-01-01 (minutes past a day run into the next days).
std::int64_t LocalInstant(std::int64_t day, std::int64_t minutes, const engine::TimeZone& zone);
// The day number of an instant's local date.
std::int64_t LocalDay(std::int64_t unix_ms, const engine::TimeZone& zone);

}  // namespace KWO
