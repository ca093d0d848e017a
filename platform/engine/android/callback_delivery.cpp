/*
 * Runs callbacks at once, on a worker thread or on request, depending on the mode at the time of
 * each deliver call. One mutex guards the mode, delay, queue and flags, and one condition variable
 * signals both new work and idleness. Callbacks run with the mutex released, so they may call back
 * into this object.
 */
#include "engine/android/callback_delivery.hpp"

#include "engine/core/failure_boundary.hpp"

namespace engine::android {

CallbackDelivery::~CallbackDelivery() {
  {
    // Set under the mutex, so the worker cannot miss the change between testing the flag and
    // starting to wait.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void CallbackDelivery::set_mode(DeliveryMode mode) {
  const std::lock_guard lock(mutex_);
  mode_ = mode;
}

DeliveryMode CallbackDelivery::mode() const {
  const std::lock_guard lock(mutex_);
  return mode_;
}

void CallbackDelivery::set_delay(std::chrono::milliseconds delay) {
  const std::lock_guard lock(mutex_);
  delay_ = delay;
}

void CallbackDelivery::deliver(std::function<void()> callback) {
  std::unique_lock lock(mutex_);
  switch (mode_) {
    case DeliveryMode::Synchronous:
      lock.unlock();
      guarded_call(callback);
      return;
    case DeliveryMode::Held:
      held_.push_back(std::move(callback));
      return;
    case DeliveryMode::Worker:
      // The due time is fixed here, so a later set_delay does not move it. Only the front entry is
      // examined: one queued with 0 ms behind one with 300 ms waits for it.
      queued_.push_back({std::chrono::steady_clock::now() + delay_, std::move(callback)});
      if (!worker_.joinable()) worker_ = std::thread([this] { run_worker(); });
      lock.unlock();
      changed_.notify_all();
      return;
  }
}

std::size_t CallbackDelivery::release_held() {
  std::vector<std::function<void()>> releasing;
  {
    const std::lock_guard lock(mutex_);
    // Callbacks held while these run go into the emptied list and wait for the next release.
    releasing.swap(held_);
  }
  for (const auto& callback : releasing) guarded_call(callback);
  return releasing.size();
}

std::size_t CallbackDelivery::held_count() const {
  const std::lock_guard lock(mutex_);
  return held_.size();
}

bool CallbackDelivery::wait_until_idle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, since the last callback leaves it before it runs.
  return changed_.wait_for(lock, timeout, [this] { return queued_.empty() && !running_callback_; });
}

void CallbackDelivery::run_worker() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (queued_.empty()) {
      // Any wake-up returns to the loop's tests, so spurious ones do no harm.
      changed_.wait(lock);
      continue;
    }
    const auto due = queued_.front().due;
    if (std::chrono::steady_clock::now() < due) {
      changed_.wait_until(lock, due);
      continue;
    }
    std::function<void()> callback = std::move(queued_.front().callback);
    queued_.pop_front();
    running_callback_ = true;
    lock.unlock();
    guarded_call(callback);
    lock.lock();
    running_callback_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine::android
