/*
 * Checks and runs the authored calls of an event binding. Each call is looked up by type and
 * method name when it runs, so problem_of repeats the whole check before every invocation. A call
 * that fails the check is logged and skipped, and the others continue.
 */
#include "engine/data/event_binding.hpp"

#include <fmt/format.h>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// A constant's kind comes from the value it holds, while an event argument's kind comes from the
// binding.
MethodArgKind argument_kind(const PersistentCall& call, MethodArgKind event_kind) {
  switch (call.mode) {
    case CallArgumentMode::Constant:
      return kind_of(call.constant);
    case CallArgumentMode::EventArgument:
      return event_kind;
    case CallArgumentMode::None:
      break;
  }
  return MethodArgKind::None;
}

Component* target_component(const PersistentCall& call, const TypeInfo& type) {
  SceneObject* target = call.target.get();
  return target ? target->get_component(type) : nullptr;
}

}  // namespace

// The checks go from target to type, component and method, because each relies on the one before.
// The first problem found is the one reported.
std::optional<std::string> EventBindingBase::problem_of(const PersistentCall& call) const {
  if (!call.target) return fmt::format("the target of {}.{} is missing or destroyed", call.type_name, call.method);
  const TypeInfo* type = TypeRegistry::instance().find(call.type_name);
  if (!type) return fmt::format("unknown component type '{}'", call.type_name);
  Component* component = target_component(call, *type);
  if (!component) {
    return fmt::format("'{}' has no {} component", call.target.unchecked()->name(), call.type_name);
  }
  if (call.mode == CallArgumentMode::EventArgument && event_argument_kind() == MethodArgKind::None) {
    return fmt::format("{}.{} asks for the event's argument, but the event has none", call.type_name, call.method);
  }
  // The argument kind is part of the lookup, so a method of the right name that does not accept
  // this argument counts as missing.
  if (!MethodRegistry::instance().has(*component, call.method, argument_kind(call, event_argument_kind()))) {
    return fmt::format("{} has no method '{}' for that argument", call.type_name, call.method);
  }
  return std::nullopt;
}

void EventBindingBase::invoke_persistent(const MethodArg& event_argument) const {
  // A call may change the list (or destroy this binding's owner); walk a copy.
  const auto calls = persistent_calls_;
  for (const PersistentCall& call : calls) {
    // Checked inside the loop rather than up front, as an earlier call may have destroyed this
    // one's target.
    if (const auto problem = problem_of(call)) {
      log_warning(fmt::format("Event call skipped: {}", *problem));
      continue;
    }
    // Neither lookup can come back null here, since problem_of has just made both.
    Component* component = target_component(call, *TypeRegistry::instance().find(call.type_name));
    const MethodArg& argument = call.mode == CallArgumentMode::Constant        ? call.constant
                                : call.mode == CallArgumentMode::EventArgument ? event_argument
                                                                               : MethodArg{};
    guarded_call([&] { MethodRegistry::instance().invoke(*component, call.method, argument); });
  }
}

}  // namespace engine
