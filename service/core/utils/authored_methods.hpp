#pragma once

#include <string>
#include <utility>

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

}  // namespace KWO
