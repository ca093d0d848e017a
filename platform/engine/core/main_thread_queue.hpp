#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/delegate.hpp"

namespace engine {

// Actions posted from any thread and run on the main thread, one frame later.
// begin_frame() marks the frame boundary; drain() then runs, in posting order,
// exactly the actions posted before that boundary, each inside the failure
// boundary. So an action posted during frame N, at any step and from any
// thread, runs in frame N+1. An empty queue costs one atomic read per frame
// and the steady state allocates nothing (the buffers swap, keeping their
// capacity).
class MainThreadQueue {
 public:
  using Action = Delegate<void()>;

  void post(Action action);
  // Posts unless an equal action is queued; returns whether it posted.
  bool post_unique(Action action);
  // Whether an equal action is queued. An action the running drain has taken
  // over is no longer queued.
  bool contains(const Action& action) const;
  // Whether any action is queued.
  bool pending() const { return pending_.load(); }

  // Main thread, at the start of a frame.
  void begin_frame();
  // Main thread. A drain called from inside an action does nothing.
  void drain();

 private:
  bool queued(const Action& action) const;
  void update_pending();

  mutable std::mutex mutex_;
  std::vector<Action> posted_;  // since the last frame boundary
  std::vector<Action> ready_;   // before it: the next drain runs these
  std::vector<Action> running_;
  std::atomic<bool> pending_{false};
  bool draining_ = false;
};

}  // namespace engine
