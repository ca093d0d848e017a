/*
 * Keeps factories by behaviour type name and builds behaviours from their authored descriptions,
 * with instance() giving all its callers one registry made on first use.
 */
#include "engine/animator/state_behaviour.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

StateBehaviourRegistry& StateBehaviourRegistry::instance() {
  static StateBehaviourRegistry registry;
  return registry;
}

void StateBehaviourRegistry::add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::create(const BehaviourSpec& described) const {
  const auto found = factories_.find(described.type);
  if (found == factories_.end()) {
    log_warning(fmt::format("State behaviour '{}' is not registered", described.type));
    return nullptr;
  }
  // The factory receives a view of the fields, so it must copy whatever the behaviour keeps.
  return found->second(described.fields);
}

}  // namespace engine
