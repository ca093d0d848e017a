/*
 * Moves actions through three buffers: posts land in posted_, begin_frame() shifts them to ready_,
 * and drain() swaps ready_ into running_ and calls them from there. The mutex covers posted_ and
 * ready_; running_ and draining_ are used on the main thread alone.
 */
#include "engine/core/main_thread_queue.hpp"

#include <algorithm>

#include "engine/core/failure_boundary.hpp"
#include "engine/core/main_thread.hpp"

namespace engine {

void MainThreadQueue::post(Action action) {
  const std::lock_guard lock(mutex_);
  posted_.push_back(std::move(action));
  pending_.store(true);
}

bool MainThreadQueue::post_unique(Action action) {
  const std::lock_guard lock(mutex_);
  if (queued(action)) return false;
  posted_.push_back(std::move(action));
  pending_.store(true);
  return true;
}

bool MainThreadQueue::contains(const Action& action) const {
  const std::lock_guard lock(mutex_);
  return queued(action);
}

void MainThreadQueue::begin_frame() {
  ENGINE_ASSERT_MAIN_THREAD();
  if (!pending_.load()) return;
  const std::lock_guard lock(mutex_);
  if (ready_.empty()) {
    ready_.swap(posted_);
  } else {
    // ready_ still holds actions when no drain took them since the last boundary, so newer ones go
    // behind them to keep posting order.
    std::move(posted_.begin(), posted_.end(), std::back_inserter(ready_));
    posted_.clear();
  }
}

void MainThreadQueue::drain() {
  ENGINE_ASSERT_MAIN_THREAD();
  if (!pending_.load() || draining_) return;
  {
    // The lock ends before the actions run, so an action can post without deadlocking on mutex_.
    const std::lock_guard lock(mutex_);
    running_.swap(ready_);
    update_pending();
  }
  draining_ = true;
  for (const Action& action : running_) guarded_call(action);
  running_.clear();
  draining_ = false;
}

bool MainThreadQueue::queued(const Action& action) const {
  return std::find(posted_.begin(), posted_.end(), action) != posted_.end() ||
         std::find(ready_.begin(), ready_.end(), action) != ready_.end();
}

void MainThreadQueue::update_pending() { pending_.store(!posted_.empty() || !ready_.empty()); }

}  // namespace engine
