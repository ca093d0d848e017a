/*
 * Keeps callable methods in a table from type to name to a list of overloads, at most one per
 * argument kind. Calls by name resolve through lookup(), with the kind taken from the argument
 * they are given.
 */
#include "engine/core/method_registry.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/log/log.hpp"

namespace engine {

// The variant index is cast directly, so MethodArgKind must keep the order of MethodArg's
// alternatives: an int argument has index 2, which is Int.
MethodArgKind kind_of(const MethodArg& arg) { return static_cast<MethodArgKind>(arg.index()); }

MethodRegistry& MethodRegistry::instance() {
  static MethodRegistry registry;
  return registry;
}

void MethodRegistry::add(const TypeInfo& type, std::string name, MethodArgKind kind, Invoker invoker) {
  auto& overloads = methods_[&type][name];
  for (const auto& entry : overloads) {
    if (entry.kind == kind) {
      throw InvalidOperationError("Method '" + type.full_name + "." + name + "' is registered twice.");
    }
  }
  overloads.push_back(Entry{kind, std::move(invoker), nullptr});
}

void MethodRegistry::add_routine(const TypeInfo& type, std::string name, MethodArgKind kind,
                                 RoutineInvoker invoker) {
  // The plain invoker drops the routine it gets back, so invoke() works on such a method too. It
  // captures a copy because the next line moves invoker away.
  add(type, name, kind, [invoker](Component& c, const MethodArg& arg) { invoker(c, arg); });
  // add() throws on a duplicate, so back() is the entry just pushed.
  methods_[&type][name].back().routine_invoker = std::move(invoker);
}

const MethodRegistry::Entry* MethodRegistry::lookup(const TypeInfo& type, std::string_view name,
                                                    MethodArgKind kind) const {
  if (auto by_type = methods_.find(&type); by_type != methods_.end()) {
    if (auto by_name = by_type->second.find(std::string(name)); by_name != by_type->second.end()) {
      for (const auto& entry : by_name->second) {
        if (entry.kind == kind) return &entry;
      }
    }
  }
  // Bases are searched depth first, after the type's own methods, so a derived method hides a base
  // one of the same name and kind but not its other overloads.
  for (const TypeInfo* base : type.bases) {
    if (const Entry* entry = lookup(*base, name, kind)) return entry;
  }
  return nullptr;
}

bool MethodRegistry::has(const Component& component, std::string_view name, MethodArgKind kind) const {
  return lookup(component.type(), name, kind) != nullptr;
}

bool MethodRegistry::invoke(Component& component, std::string_view name, const MethodArg& arg) const {
  const Entry* entry = lookup(component.type(), name, kind_of(arg));
  if (!entry) return false;
  entry->invoker(component, arg);
  return true;
}

RoutinePtr MethodRegistry::make_routine(Component& component, std::string_view name,
                                        const MethodArg& arg) const {
  const Entry* entry = lookup(component.type(), name, kind_of(arg));
  if (!entry || !entry->routine_invoker) return nullptr;
  return entry->routine_invoker(component, arg);
}

void MethodRegistry::send(SceneObject& object, std::string_view name, const MethodArg& arg) const {
  // Receivers are collected as weak refs before any call, since a called method may attach or
  // destroy components; one destroyed midway gives null below and is skipped.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : object.components()) {
    if (lookup(component->type(), name, kind_of(arg))) receivers.push_back(component->ref());
  }
  if (receivers.empty()) {
    log_warning("SendMessage " + std::string(name) + " has no receiver!");
    return;
  }
  for (const auto& receiver : receivers) {
    if (Component* c = receiver.get()) guarded_call([&] { invoke(*c, name, arg); });
  }
}

}  // namespace engine
