#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "engine/core/async_op.hpp"

namespace engine {

class Routine;
class RoutineTask;
using RoutinePtr = std::shared_ptr<Routine>;

// Handle of a running routine; empty, finished and stopped handles read false.
// It watches the routine without owning it (the scheduler does, while it
// runs), so an object may keep the handle of a routine that holds the object.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineTask>& task) : task_(task), started_(task != nullptr) {}
  bool is_running() const;
  explicit operator bool() const { return is_running(); }
  // The routine; null once it has ended and its scheduler let it go.
  std::shared_ptr<RoutineTask> task() const { return task_.lock(); }
  // Whether the handle was given a routine, running or not.
  bool was_started() const { return started_; }
  bool operator==(const RoutineHandle& other) const {
    return !task_.owner_before(other.task_) && !other.task_.owner_before(task_);
  }

 private:
  std::weak_ptr<RoutineTask> task_;
  bool started_ = false;
};

namespace yield {
struct NextFrame {};
struct ScaledSeconds {
  double seconds;
};
struct UnscaledSeconds {
  double seconds;
};
struct EndOfFrame {};
struct NextFixedStep {};
struct Until {
  std::function<bool()> predicate;
};
struct While {
  std::function<bool()> predicate;
};
}  // namespace yield

// What a routine step waits for before the next step.
using Yield = std::variant<yield::NextFrame, yield::ScaledSeconds, yield::UnscaledSeconds, yield::EndOfFrame,
                           yield::NextFixedStep, RoutinePtr, std::shared_ptr<AsyncOp>, RoutineHandle,
                           yield::Until, yield::While>;

inline Yield next_frame() { return yield::NextFrame{}; }
inline Yield wait_seconds(double seconds) { return yield::ScaledSeconds{seconds}; }
inline Yield wait_seconds_unscaled(double seconds) { return yield::UnscaledSeconds{seconds}; }
inline Yield end_of_frame() { return yield::EndOfFrame{}; }
inline Yield next_fixed_step() { return yield::NextFixedStep{}; }
inline Yield wait_until(std::function<bool()> predicate) { return yield::Until{std::move(predicate)}; }
inline Yield wait_while(std::function<bool()> predicate) { return yield::While{std::move(predicate)}; }

// A step object: each move_next runs one step and tells whether the routine
// goes on; current() is what the last step yielded. Callers may drive one
// themselves; hand-written steps and the coroutine adapter are alike here.
class Routine {
 public:
  virtual ~Routine() = default;
  virtual bool move_next() = 0;
  virtual const Yield& current() const = 0;
  virtual void reset() = 0;
};

// A hand-written step object built from a step function: step() returns the
// next yield, or nothing when the routine ends.
template <class Step>
class StepRoutine final : public Routine {
 public:
  explicit StepRoutine(Step step) : initial_(step), step_(std::move(step)) {}
  bool move_next() override {
    auto next = (*step_)();
    if (!next) return false;
    current_ = std::move(*next);
    return true;
  }
  const Yield& current() const override { return current_; }
  // Rebuilt from the initial copy: closures that capture cannot be assigned.
  void reset() override {
    step_.emplace(initial_);
    current_ = yield::NextFrame{};
  }

 private:
  Step initial_;
  std::optional<Step> step_;
  Yield current_ = yield::NextFrame{};
};

template <class Step>
RoutinePtr make_step_routine(Step step) {
  return std::make_shared<StepRoutine<Step>>(std::move(step));
}

}  // namespace engine
