#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/text/enum_table.hpp"

namespace engine::android {

// How a plug-in stand-in hands its callbacks back: at once on the calling
// thread, on its own worker thread after a delay (the default, as a device
// would), or held until a test releases them.
enum class DeliveryMode { Synchronous, Worker, Held };

ENGINE_ENUM_TABLE(DeliveryMode, {DeliveryMode::Synchronous, "synchronous"}, {DeliveryMode::Worker, "worker"},
                  {DeliveryMode::Held, "held"})

// One plug-in's callback path. The worker starts on first use and runs
// callbacks in order, each due `delay` after it was handed over; the
// destructor stops it, dropping callbacks not yet run.
class CallbackDelivery {
 public:
  static constexpr std::chrono::milliseconds kDefaultDelay{300};

  CallbackDelivery() = default;
  ~CallbackDelivery();
  CallbackDelivery(const CallbackDelivery&) = delete;
  CallbackDelivery& operator=(const CallbackDelivery&) = delete;

  void set_mode(DeliveryMode mode);
  DeliveryMode mode() const;
  void set_delay(std::chrono::milliseconds delay);

  void deliver(std::function<void()> callback);

  // Held mode: runs the held callbacks on the calling thread, in order;
  // returns how many ran.
  std::size_t release_held();
  std::size_t held_count() const;
  // Blocks until the worker has nothing left to run or the time-out passes;
  // whether it is idle. For tests.
  bool wait_until_idle(std::chrono::milliseconds timeout);

 private:
  struct Pending {
    std::chrono::steady_clock::time_point due;
    std::function<void()> callback;
  };
  void run_worker();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  DeliveryMode mode_ = DeliveryMode::Worker;
  std::chrono::milliseconds delay_ = kDefaultDelay;
  std::deque<Pending> queued_;
  std::vector<std::function<void()>> held_;
  bool running_callback_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine::android
