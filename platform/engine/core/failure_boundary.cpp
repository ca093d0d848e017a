/*
 * Forwards the exception being handled to the log on behalf of guarded_call.
 */
#include "engine/core/failure_boundary.hpp"

#include "engine/log/log.hpp"

namespace engine {

void report_current_failure() noexcept { log_current_exception(); }

}  // namespace engine
