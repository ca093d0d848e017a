/*
 * Completes a task once and hands it to its continuations, which run outside the mutex so that
 * they can call the task's own getters without deadlock.
 */
#include "sdk/analytics/config_task.hpp"

#include "engine/core/failure_boundary.hpp"

namespace engine::sdk::analytics {

void ConfigTask::then(Continuation continuation) {
  {
    const std::lock_guard lock(mutex_);
    if (!done_) {
      continuations_.push_back(std::move(continuation));
      return;
    }
  }
  guarded_call([&] { continuation(*this); });
}

bool ConfigTask::is_done() const {
  const std::lock_guard lock(mutex_);
  return done_;
}

bool ConfigTask::succeeded() const {
  const std::lock_guard lock(mutex_);
  return done_ && error_.empty();
}

std::string ConfigTask::error() const {
  const std::lock_guard lock(mutex_);
  return error_;
}

void ConfigTask::complete(std::string error) {
  std::vector<Continuation> running;
  {
    const std::lock_guard lock(mutex_);
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    // Taking the list under the lock that sets done_ settles a race with then(): a continuation is
    // either in this list or sees done_ and runs on its caller.
    running.swap(continuations_);
  }
  for (const Continuation& continuation : running) guarded_call([&] { continuation(*this); });
}

}  // namespace engine::sdk::analytics
