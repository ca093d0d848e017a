#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace engine::web {

// A counter of changes that other threads can wait on.
class ChangeSignal {
 public:
  void notify() {
    {
      const std::lock_guard lock(mutex_);
      ++count_;
    }
    changed_.notify_all();
  }
  // Waits until the count differs from `seen` or the time-out passes, then
  // stores the count in `seen`. Returns whether it changed.
  bool wait(std::uint64_t& seen, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const bool changed = changed_.wait_for(lock, timeout, [&] { return count_ != seen; });
    seen = count_;
    return changed;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t count_ = 0;
};

}  // namespace engine::web
