#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Component;
class SceneObject;
struct TypeInfo;

// The argument of a method called by name: none, or one constant. Enums travel as int.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;

enum class MethodArgKind { None, Bool, Int, Float, String, Object };
MethodArgKind kind_of(const MethodArg& arg);

// Methods callable by name per component type (authored events, animation
// events, named timers, routines started by name). Lookup walks the base
// types; overloads differ by argument kind.
class MethodRegistry {
 public:
  using Invoker = std::function<void(Component&, const MethodArg&)>;
  using RoutineInvoker = std::function<RoutinePtr(Component&, const MethodArg&)>;

  static MethodRegistry& instance();

  void add(const TypeInfo& type, std::string name, MethodArgKind kind, Invoker invoker);
  void add_routine(const TypeInfo& type, std::string name, MethodArgKind kind, RoutineInvoker invoker);

  // Whether the component's type (or a base) has the method for that argument kind.
  bool has(const Component& component, std::string_view name, MethodArgKind kind) const;
  // Calls it; false when not found. Exceptions from the method propagate.
  bool invoke(Component& component, std::string_view name, const MethodArg& arg = {}) const;
  // The routine a routine-returning method builds; null when not found.
  RoutinePtr make_routine(Component& component, std::string_view name, const MethodArg& arg = {}) const;
  // Calls the method on every component of the object that has it, in
  // attachment order, each guarded; warns when none has it.
  void send(SceneObject& object, std::string_view name, const MethodArg& arg = {}) const;

 private:
  struct Entry {
    MethodArgKind kind;
    Invoker invoker;
    RoutineInvoker routine_invoker;
  };
  const Entry* lookup(const TypeInfo& type, std::string_view name, MethodArgKind kind) const;

  std::unordered_map<const TypeInfo*, std::unordered_map<std::string, std::vector<Entry>>> methods_;
};

}  // namespace engine
