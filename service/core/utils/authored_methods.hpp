#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/component.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/core/type_registry.hpp"

namespace KWO {

// Makes a method without arguments callable from authored event bindings;
// a bound call drops the method's result.
template <class T, class R>
void AddAuthoredMethod(const engine::TypeInfo& type, std::string name, R (T::*method)()) {
  engine::MethodRegistry::instance().add(type, std::move(name), engine::MethodArgKind::None,
                                         [method](engine::Component& component, const engine::MethodArg&) {
                                           (static_cast<T&>(component).*method)();
                                         });
}

// The same for a method of one bool, int or float argument: the call's
// constant (or the event's own argument) is passed.
template <class T, class Arg>
  requires(std::is_same_v<Arg, bool> || std::is_same_v<Arg, int> || std::is_same_v<Arg, float>)
void AddAuthoredMethod(const engine::TypeInfo& type, std::string name, void (T::*method)(Arg)) {
  constexpr engine::MethodArgKind kind = std::is_same_v<Arg, bool>  ? engine::MethodArgKind::Bool
                                         : std::is_same_v<Arg, int> ? engine::MethodArgKind::Int
                                                                    : engine::MethodArgKind::Float;
  engine::MethodRegistry::instance().add(type, std::move(name), kind,
                                         [method](engine::Component& component, const engine::MethodArg& arg) {
                                           (static_cast<T&>(component).*method)(std::get<Arg>(arg));
                                         });
}

}  // namespace KWO
