#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/failure_boundary.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class SceneObject;

// What a persistent call passes to its method.
enum class CallArgumentMode { None, Constant, EventArgument };

// An authored call: a method of a component type on a target object.
struct PersistentCall {
  Ref<SceneObject> target;
  std::string type_name;  // short or full registered name
  std::string method;
  CallArgumentMode mode = CallArgumentMode::None;
  MethodArg constant;  // the value when mode is Constant
};

// The part of an event binding that does not depend on its argument type.
class EventBindingBase {
 public:
  std::vector<PersistentCall>& persistent_calls() { return persistent_calls_; }
  const std::vector<PersistentCall>& persistent_calls() const { return persistent_calls_; }
  // The kind of the event's own argument (None for an event without one).
  virtual MethodArgKind event_argument_kind() const = 0;

  // Why the call cannot run now (dead target, unknown type or method), or nothing.
  std::optional<std::string> problem_of(const PersistentCall& call) const;

 protected:
  EventBindingBase() = default;
  EventBindingBase(const EventBindingBase&) = default;
  EventBindingBase& operator=(const EventBindingBase&) = default;
  ~EventBindingBase() = default;

  // Persistent calls in order, each its own failure boundary; a call that
  // cannot run warns and the rest still run.
  void invoke_persistent(const MethodArg& event_argument) const;

 private:
  std::vector<PersistentCall> persistent_calls_;
};

using ListenerId = std::uint64_t;

// Authored event field with an optional event argument (bool, int, float or
// std::string): persistent calls from the file, then run-time listeners.
// Copies carry the persistent calls only; listeners are run-time state.
template <class... Arg>
class EventBinding : public EventBindingBase {
  static_assert(sizeof...(Arg) <= 1, "an event binding has at most one argument");

 public:
  using Listener = std::function<void(Arg...)>;

  EventBinding() = default;
  EventBinding(const EventBinding& other) : EventBindingBase(other) {}
  EventBinding& operator=(const EventBinding& other) {
    EventBindingBase::operator=(other);
    return *this;
  }

  ListenerId add_listener(Listener listener) {
    listeners_.push_back({next_id_, std::move(listener)});
    return next_id_++;
  }
  bool remove_listener(ListenerId id) {
    return std::erase_if(listeners_, [&](const auto& entry) { return entry.id == id; }) > 0;
  }
  // Run-time listeners only; the persistent calls stay.
  void remove_all_listeners() { listeners_.clear(); }
  std::size_t listener_count() const { return listeners_.size(); }

  MethodArgKind event_argument_kind() const override {
    if constexpr (sizeof...(Arg) == 0) {
      return MethodArgKind::None;
    } else {
      return kind_of(MethodArg(std::in_place_type<std::decay_t<Arg>...>));
    }
  }

  // Persistent calls in order, then a snapshot of the listeners in order.
  void invoke(Arg... argument) {
    if constexpr (sizeof...(Arg) == 0) {
      invoke_persistent(MethodArg{});
    } else {
      invoke_persistent(MethodArg(argument...));
    }
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot) guarded_call([&] { entry.listener(argument...); });
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  ListenerId next_id_ = 1;
};

}  // namespace engine
