#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/engine.hpp"
#include "service/core/container/agent_object.hpp"
#include "service/core/events/callback.hpp"

namespace KWO {

// The actions waiting for the next frame. `queue` is guarded by the one
// recursive lock of the service layer; `buffer` belongs to the main thread;
// `pending` tells an idle frame apart with one atomic read. The queue of the
// running engine is reachable from other threads through Current().
class NextFrameQueue {
 public:
  explicit NextFrameQueue(engine::Engine& engine);
  ~NextFrameQueue();
  NextFrameQueue(const NextFrameQueue&) = delete;
  NextFrameQueue& operator=(const NextFrameQueue&) = delete;

  // The queue of the engine that made it last, from any thread; null before.
  static NextFrameQueue* Current();

  std::recursive_mutex mutex;
  std::vector<Action> queue;
  std::vector<Action> buffer;
  std::atomic<bool> pending{false};
  std::atomic<bool> agent_alive{false};
};

// Runs queued actions once, on the next frame, on the main thread: the one
// entry by which work finished on other threads reaches the main thread.
// Its per-frame callback runs in the engine's early slot (frame step 5).
class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  // Any thread. A null action logs an error and queues nothing.
  static void Add(Action action);
  // As Add unless an equal action is already waiting.
  static void AddOneTimeCall(Action action);
  static bool Contains(const Action& action);
  // One save of the preference store on the next frame, however many calls.
  static void SavePrefs();

  void awake() override;
  void on_destroy() override;

 private:
  void RunQueued();
};

// Work from other threads enters the main thread here.
class MainThreadDispatcher : public NextFrameCall {
 public:
  static void Enqueue(Action action) { Add(std::move(action)); }
};

}  // namespace KWO
