#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/animator/animator_controller.hpp"
#include "engine/animator/animator_state_info.hpp"

namespace engine {

class Animator;

// Code attached to a controller state: one instance per (animator, state),
// called when that animator enters and leaves the state.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void on_state_enter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void on_state_exit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

using BehaviourFields = std::span<const std::pair<std::string, MethodArg>>;

// Process-wide table of behaviour types by the name controllers use.
class StateBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StateBehaviour>(BehaviourFields fields)>;
  static StateBehaviourRegistry& instance();

  // A later factory of the same name replaces the earlier one.
  void add(std::string name, Factory factory);
  // Null (and a warning) when the type is not registered.
  std::unique_ptr<StateBehaviour> create(const BehaviourSpec& described) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
