#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/life_token.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Component;
class Time;

// Where in the frame the scheduler is resuming routines.
enum class RoutinePass { Outside, Main, FixedStep, EndOfFrame };

// A running routine: the stack of nested routines (the innermost on top) and
// what the innermost waits for.
class RoutineTask {
 public:
  enum class Wait { NextFrame, ScaledUntil, UnscaledUntil, EndOfFrame, FixedStep, Operation, Handle, Until,
                    While, Ready };

  bool finished() const { return finished_; }

 private:
  friend class RoutineScheduler;
  // What every pass reads of every task comes first, to share a cache line.
  bool finished_ = false;
  Wait wait_ = Wait::NextFrame;
  int yield_frame_ = 0;
  RoutinePass yield_pass_ = RoutinePass::Outside;
  double until_ = 0;
  LifeTokenPtr host_token_;
  Component* host_ = nullptr;
  std::vector<RoutinePtr> stack_;
  std::string method_name_;
  std::shared_ptr<AsyncOp> operation_;
  std::shared_ptr<RoutineTask> awaited_;
  std::function<bool()> predicate_;
  std::vector<std::weak_ptr<RoutineTask>> waiters_;
  bool stepping_ = false;  // inside the innermost routine's move_next
};

// Runs every routine of an engine: starts them on a host component, resumes
// them at the frame steps docs/engine.md lists, and ends them with their host.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}

  // Runs the first step inside the call. A host whose object is inactive
  // logs an error and gives an empty handle.
  RoutineHandle start(Component& host, RoutinePtr routine, std::string method_name = {});
  void stop(const RoutineHandle& handle);
  void stop_by_name(const Component& host, std::string_view method_name);
  void stop_all(const Component& host);
  // Ends the routines whose host's object is no longer active in the hierarchy.
  void stop_hosts_on_inactive_objects();

  void run_main_pass();        // frame step 6
  void run_fixed_step_pass();  // after each fixed step's contact callbacks
  void run_end_of_frame_pass();  // frame step 10

  std::size_t running_count() const;

 private:
  using TaskPtr = std::shared_ptr<RoutineTask>;
  void advance(const TaskPtr& task);
  bool step_top(RoutineTask& task);
  void apply_yield(const TaskPtr& task, const Yield& yielded);
  bool is_due(const RoutineTask& task, RoutinePass pass) const;
  void finish(const TaskPtr& task, bool naturally);
  void run_pass(RoutinePass pass);
  void compact();

  const Time& time_;
  std::vector<TaskPtr> tasks_;
  RoutinePass pass_ = RoutinePass::Outside;
  int depth_ = 0;
  bool any_finished_ = false;  // since the last compact
};

}  // namespace engine
