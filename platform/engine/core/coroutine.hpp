#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/core/routine.hpp"

namespace engine {

// C++20 coroutine adapter: a function returning Coroutine writes its steps
// with co_yield; the result is a Routine like any other. Reset is not
// supported, as with generated iterators.
class Coroutine final : public Routine {
 public:
  struct promise_type {
    Yield current = yield::NextFrame{};
    std::exception_ptr error;

    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yield value) {
      current = std::move(value);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Coroutine() override {
    if (handle_) handle_.destroy();
  }

  bool move_next() override {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    return !handle_.done();
  }
  const Yield& current() const override { return handle_.promise().current; }
  void reset() override { throw NotSupportedError("Specified method is not supported."); }

 private:
  explicit Coroutine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_;
};

// Moves a coroutine into a shared routine the scheduler can own.
inline RoutinePtr routine(Coroutine coroutine) { return std::make_shared<Coroutine>(std::move(coroutine)); }

}  // namespace engine
