#pragma once

#include <utility>

namespace engine {

// Logs the exception being handled at exception level. Call only from a
// catch block; never throws.
void report_current_failure() noexcept;

// The failure boundary around every engine call into game code: runs `f`; an
// exception that escapes it is logged at exception level and ends only that
// call. Returns whether `f` completed.
template <class F>
bool guarded_call(F&& f) noexcept {
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    report_current_failure();
    return false;
  }
}

}  // namespace engine
