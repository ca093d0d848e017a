#include "engine/animator/state_behaviour.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

StateBehaviourRegistry& StateBehaviourRegistry::instance() {
  static StateBehaviourRegistry registry;
  return registry;
}

void StateBehaviourRegistry::add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::create(const BehaviourSpec& spec) const {
  const auto found = factories_.find(spec.type);
  if (found == factories_.end()) {
    log_warning(fmt::format("State behaviour '{}' is not registered", spec.type));
    return nullptr;
  }
  return found->second(spec.fields);
}

}  // namespace engine
