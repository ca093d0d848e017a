/*
 * Collects actions from any thread under a lock and runs them on the main thread from the engine's
 * early slot. Adding appends to the shared queue, marks it pending and then makes sure an agent
 * exists to drain it. RunQueued moves the waiting actions to a main-thread buffer and calls them
 * with the lock released. An action queued by a running action therefore waits for a later run.
 */
#include "service/core/timing/next_frame_call.hpp"

#include <exception>

#include "engine/core/main_thread.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/core/logging/catched_exception.hpp"

namespace KWO {

namespace {

constexpr std::string_view kPrefix = "NextFrameCall";
constexpr std::size_t kInitialCapacity = 8;

// Written by the queue's constructor and destructor, and read by threads that may not ask the
// engine for its state.
std::atomic<NextFrameQueue*> current_queue{nullptr};

// Main thread: the engine's queue, made on first use. Other threads only
// read the published one, so they never touch engine state.
NextFrameQueue* QueueForCaller() {
  if (engine::is_main_thread()) return &engine::Engine::current().module_state<NextFrameQueue>();
  return NextFrameQueue::Current();
}

void SaveStore() { engine::Engine::current().prefs().save(); }

// Called with the lock released: making the agent may log.
void EnsureAgent(const NextFrameQueue& queue) {
  // Failure to make the agent is logged, not thrown: the action is already queued and stays there
  // until an agent runs.
  if (queue.agent_alive.load()) return;
  try {
    RequireMainThread("NextFrameCall");
    NextFrameCall::CheckAgent();
  } catch (const std::exception& e) {
    Utils::LogException(e, kPrefix);
  }
}

bool IsNull(const Action& action) {
  if (action) return false;
  engine::log_error("NextFrameCall Please remove call to empty Action");
  return true;
}

template <class Append>
void Queue(const Action& action, Append&& append) {
  if (IsNull(action)) return;
  NextFrameQueue* queue = QueueForCaller();
  if (!queue) {
    Utils::LogException(engine::InvalidOperationError("No service layer runs on this process yet."), kPrefix);
    return;
  }
  {
    const std::lock_guard lock(queue->mutex);
    if (!append(*queue)) return;
    // Set under the same lock that RunQueued holds to clear it, so a filled queue cannot be left
    // marked idle.
    queue->pending.store(true);
  }
  EnsureAgent(*queue);
}

}  // namespace

NextFrameQueue::NextFrameQueue(engine::Engine&) {
  queue.reserve(kInitialCapacity);
  buffer.reserve(kInitialCapacity);
  current_queue.store(this);
}

NextFrameQueue::~NextFrameQueue() {
  NextFrameQueue* self = this;
  // Clears the pointer only if it still names this queue, so a newer engine's queue stays
  // published when an older one dies.
  current_queue.compare_exchange_strong(self, nullptr);
}

NextFrameQueue* NextFrameQueue::Current() { return current_queue.load(); }

void NextFrameCall::Add(Action action) {
  Queue(action, [&](NextFrameQueue& queue) {
    queue.queue.push_back(action);
    return true;
  });
}

void NextFrameCall::AddOneTimeCall(Action action) {
  Queue(action, [&](NextFrameQueue& queue) {
    // Contains takes the same mutex again on this thread, which works only because it is
    // recursive. Checking and appending under one lock keeps two threads from both adding an equal
    // action.
    if (Contains(action)) return false;
    queue.queue.push_back(action);
    return true;
  });
}

bool NextFrameCall::Contains(const Action& action) {
  NextFrameQueue* queue = QueueForCaller();
  if (!queue) return false;
  const std::lock_guard lock(queue->mutex);
  for (const Action& queued : queue->queue) {
    if (queued == action) return true;
  }
  return false;
}

// The single save rests on actions that wrap the same function comparing equal.
void NextFrameCall::SavePrefs() { AddOneTimeCall(Function(&SaveStore)); }

void NextFrameCall::awake() {
  AgentObject::awake();
  // An instance that is not the registered agent must not subscribe or touch agent_alive, here or
  // in on_destroy.
  if (!IsRegisteredAgent()) return;
  object().engine().early_slot().add(engine::Delegate<void()>::member(this, &NextFrameCall::RunQueued, life_token()));
  object().engine().module_state<NextFrameQueue>().agent_alive.store(true);
}

void NextFrameCall::on_destroy() {
  if (IsRegisteredAgent()) object().engine().module_state<NextFrameQueue>().agent_alive.store(false);
  AgentObject::on_destroy();
}

void NextFrameCall::RunQueued() {
  NextFrameQueue& queue = object().engine().module_state<NextFrameQueue>();
  if (!queue.pending.load()) return;
  {
    const std::lock_guard lock(queue.mutex);
    if (queue.queue.empty()) return;
    // Copies the actions in order, so they run first in, first out, and the queue is free for new
    // ones while they run.
    queue.buffer.insert(queue.buffer.end(), queue.queue.begin(), queue.queue.end());
    queue.queue.clear();
    queue.pending.store(false);
  }
  for (const Action& action : queue.buffer) {
    // Each action has its own try block, so one that throws does not stop those behind it.
    try {
      action();
    } catch (const std::exception& e) {
      Utils::LogException(e, kPrefix);
    } catch (...) {
      engine::log_current_exception();
    }
  }
  queue.buffer.clear();
}

}  // namespace KWO
