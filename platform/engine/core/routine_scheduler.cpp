/*
 * Resumes suspended routines from three frame passes. start() puts a task in the shared list and
 * steps it at once; advance() then alternates step_top() and apply_yield() until the innermost
 * routine waits, and a later pass asks is_due() whether to advance it again. finish() is the
 * common exit for ended, stopped and hostless tasks, and it wakes the tasks waiting on them.
 * Finished tasks stay listed until the outermost pass compacts the list, so its indices hold while
 * steps start or stop routines.
 */
#include "engine/core/routine_scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// Gathers the lambdas' call operators into one overload set, so std::visit picks the branch by the
// type of the yielded alternative.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace

bool RoutineHandle::is_running() const {
  const auto task = task_.lock();
  return task && !task->finished();
}

RoutineHandle RoutineScheduler::start(Component& host, RoutinePtr routine, std::string method_name) {
  // A null routine gives an empty handle without a log entry.
  if (!routine) return {};
  if (!host.object().active_in_hierarchy()) {
    log_error("Coroutine couldn't be started because the the game object '" + host.name() +
              "' is inactive!");
    return {};
  }
  auto task = std::make_shared<RoutineTask>();
  task->host_ = &host;
  // The raw host pointer is dereferenced only after this token says the host is alive; elsewhere
  // it is just compared.
  task->host_token_ = host.life_token();
  task->method_name_ = std::move(method_name);
  task->stack_.push_back(std::move(routine));
  // Listed before the first step runs, so that step can already stop its own task by name or host.
  tasks_.push_back(task);
  advance(task);
  return RoutineHandle(task);
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
  if (const TaskPtr task = handle.task(); task && !task->finished_) finish(task, false);
}

void RoutineScheduler::stop_by_name(const Component& host, std::string_view method_name) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    auto task = tasks_[i];
    if (!task->finished_ && task->host_ == &host && task->method_name_ == method_name) finish(task, false);
  }
}

void RoutineScheduler::stop_all(const Component& host) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    auto task = tasks_[i];
    if (!task->finished_ && task->host_ == &host) finish(task, false);
  }
}

void RoutineScheduler::stop_hosts_on_inactive_objects() {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    auto task = tasks_[i];
    // The token is tested first because the host pointer may dangle; tasks of dead hosts are left
    // for the next pass to finish.
    if (!task->finished_ && is_alive(task->host_token_) && !task->host_->object().active_in_hierarchy()) {
      finish(task, false);
    }
  }
}

std::size_t RoutineScheduler::running_count() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const TaskPtr& t) { return !t->finished_; }));
}

// Runs steps of the task until it waits on something not yet due.
void RoutineScheduler::advance(const TaskPtr& task) {
  while (!task->finished_) {
    // Tested before each step, since the previous step may have destroyed the host.
    if (!is_alive(task->host_token_)) {
      finish(task, false);
      return;
    }
    const bool goes_on = step_top(*task);
    if (task->finished_) {
      // Stopped from inside its own step (its host deactivated, stop_all...).
      task->stack_.clear();
      return;
    }
    if (goes_on) {
      apply_yield(task, task->stack_.back()->current());
      // Ready here means a child routine was pushed, so the loop steps it now. If A yields B, the
      // stack is [A, B]; once B ends it is popped and A takes its next step in the same call.
      if (task->wait_ != RoutineTask::Wait::Ready) return;
      continue;
    }
    // The innermost routine ended (or threw): its parent resumes at once.
    task->stack_.pop_back();
    if (task->stack_.empty()) {
      finish(task, true);
      return;
    }
  }
}

bool RoutineScheduler::step_top(RoutineTask& task) {
  // Keeps the routine alive while its step runs, even if the step stops it.
  const RoutinePtr top = task.stack_.back();
  // Tells finish() not to clear the stack while move_next() is still running on its top; advance()
  // clears it afterwards.
  task.stepping_ = true;
  bool goes_on = false;
  try {
    goes_on = top->move_next();
  } catch (...) {
    // goes_on is still false here, so a step that throws counts as one that ended.
    log_current_exception();
  }
  task.stepping_ = false;
  return goes_on;
}

void RoutineScheduler::apply_yield(const TaskPtr& task, const Yield& yielded) {
  using Wait = RoutineTask::Wait;
  RoutineTask& t = *task;
  // The frame and pass of the yield let is_due() keep a wait from ending in the pass that began
  // it.
  t.yield_frame_ = time_.frame_count();
  t.yield_pass_ = pass_;
  t.operation_.reset();
  t.awaited_.reset();
  t.predicate_ = nullptr;
  std::visit(Overloaded{
                 [&](const yield::NextFrame&) { t.wait_ = Wait::NextFrame; },
                 [&](const yield::ScaledSeconds& w) {
                   t.wait_ = Wait::ScaledUntil;
                   // The deadline is absolute: at scaled time 10.0 a wait of 0.5 ends at 10.5.
                   // Since is_due() also wants a later frame, a wait of 0 seconds still lasts
                   // until the next one.
                   t.until_ = time_.time_precise() + w.seconds;
                 },
                 [&](const yield::UnscaledSeconds& w) {
                   t.wait_ = Wait::UnscaledUntil;
                   t.until_ = time_.unscaled_time_precise() + w.seconds;
                 },
                 [&](const yield::EndOfFrame&) { t.wait_ = Wait::EndOfFrame; },
                 [&](const yield::NextFixedStep&) { t.wait_ = Wait::FixedStep; },
                 [&](const RoutinePtr& child) {
                   if (!child) {
                     t.wait_ = Wait::NextFrame;
                     return;
                   }
                   // The child's first step runs now; the loop in advance() carries on.
                   t.stack_.push_back(child);
                   t.wait_ = Wait::Ready;
                 },
                 [&](const std::shared_ptr<AsyncOp>& operation) {
                   t.wait_ = Wait::Operation;
                   t.operation_ = operation;
                 },
                 [&](const RoutineHandle& handle) {
                   TaskPtr awaited = handle.task();
                   // Only the awaited task's finish() ends a Handle wait. An empty, ended or own
                   // handle would never bring that call, so it becomes a one-frame wait.
                   if (!awaited || awaited->finished_ || awaited == task) {
                     t.wait_ = Wait::NextFrame;
                     return;
                   }
                   t.wait_ = Wait::Handle;
                   t.awaited_ = std::move(awaited);
                   // The waiter owns the awaited task, while the link back is weak, so the pair
                   // forms no ownership cycle.
                   t.awaited_->waiters_.push_back(task);
                 },
                 [&](const yield::Until& w) {
                   t.wait_ = Wait::Until;
                   t.predicate_ = w.predicate;
                 },
                 [&](const yield::While& w) {
                   t.wait_ = Wait::While;
                   t.predicate_ = w.predicate;
                 },
             },
             yielded);
}

bool RoutineScheduler::is_due(const RoutineTask& task, RoutinePass pass) const {
  using Wait = RoutineTask::Wait;
  const bool later_frame = time_.frame_count() > task.yield_frame_;
  // A wait yielded during this frame's main pass is first tested in the next frame's.
  const bool fresh_main = later_frame || task.yield_pass_ != RoutinePass::Main;
  switch (task.wait_) {
    case Wait::NextFrame:
      return pass == RoutinePass::Main && later_frame;
    case Wait::ScaledUntil:
      return pass == RoutinePass::Main && later_frame && Time::reached(time_.time_precise(), task.until_);
    case Wait::UnscaledUntil:
      return pass == RoutinePass::Main && later_frame && Time::reached(time_.unscaled_time_precise(), task.until_);
    case Wait::EndOfFrame:
      // Yielded in the main pass of frame 7, this ends in frame 7's end-of-frame pass; yielded in
      // that pass itself, it ends in frame 8's.
      return pass == RoutinePass::EndOfFrame && (later_frame || task.yield_pass_ != RoutinePass::EndOfFrame);
    case Wait::FixedStep:
      // There is no frame test, so several fixed steps within one frame can each resume the
      // routine.
      return pass == RoutinePass::FixedStep;
    case Wait::Operation:
      // A null operation counts as done.
      return pass == RoutinePass::Main && fresh_main && (!task.operation_ || task.operation_->is_done());
    case Wait::Handle:
      return false;  // resumed by the awaited task
    case Wait::Ready:
      return pass == RoutinePass::Main;
    case Wait::Until:
    case Wait::While: {
      if (pass != RoutinePass::Main || !fresh_main) return false;
      bool value = false;
      try {
        // An empty predicate reads as false, which ends a While and keeps an Until waiting.
        value = task.predicate_ && task.predicate_();
      } catch (...) {
        log_current_exception();
        // Resuming after a throw keeps the same predicate from throwing and logging again every
        // frame.
        return true;
      }
      return task.wait_ == Wait::Until ? value : !value;
    }
  }
  return false;
}

void RoutineScheduler::finish(const TaskPtr& task, bool naturally) {
  if (task->finished_) return;
  task->finished_ = true;
  any_finished_ = true;
  // A routine stopped inside its own step is released once the step returns.
  if (!task->stepping_) task->stack_.clear();
  if (task->awaited_) {
    auto& waiters = task->awaited_->waiters_;
    // Leaves the awaited task's list, so its end no longer looks at this one.
    std::erase_if(waiters, [&](const std::weak_ptr<RoutineTask>& w) { return w.lock() == task; });
    task->awaited_.reset();
  }
  // Moved out first, because the steps run below may re-enter the scheduler.
  auto waiters = std::move(task->waiters_);
  for (auto& weak : waiters) {
    auto waiter = weak.lock();
    // A waiter may have been stopped or have moved on to another wait since it joined the list.
    if (!waiter || waiter->finished_ || waiter->awaited_ != task) continue;
    waiter->awaited_.reset();
    if (naturally) {
      advance(waiter);  // right after the awaited routine's last step
    } else {
      // After a stop, the waiter's step does not run inside the stopping call.
      waiter->wait_ = RoutineTask::Wait::Ready;  // at the next main pass
    }
  }
}

void RoutineScheduler::run_pass(RoutinePass pass) {
  const RoutinePass outer = pass_;
  pass_ = pass;
  ++depth_;
  // The size is read again on each turn, so routines started during the pass are visited too.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    const TaskPtr& task = tasks_[i];
    if (task->finished_) continue;
    if (!is_alive(task->host_token_)) {
      finish(TaskPtr(task), false);
      continue;
    }
    // advance() may start routines and reallocate tasks_, so it gets its own pointer instead of a
    // reference into the list.
    if (is_due(*task, pass)) advance(TaskPtr(task));
  }
  --depth_;
  pass_ = outer;
  // Only the outermost pass may erase, as a nested one would shift the indices of the loop around
  // it.
  if (depth_ == 0) compact();
}

void RoutineScheduler::run_main_pass() { run_pass(RoutinePass::Main); }
void RoutineScheduler::run_fixed_step_pass() { run_pass(RoutinePass::FixedStep); }
void RoutineScheduler::run_end_of_frame_pass() { run_pass(RoutinePass::EndOfFrame); }

// Passes run several times a frame; the list is swept only when something ended.
void RoutineScheduler::compact() {
  if (!any_finished_) return;
  any_finished_ = false;
  std::erase_if(tasks_, [](const TaskPtr& t) { return t->finished_; });
}

}  // namespace engine
