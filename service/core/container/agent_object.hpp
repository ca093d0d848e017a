#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/registration.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "service/core/container/service_container.hpp"

namespace KWO {

// The registered agent of each agent type, per engine.
struct AgentRegistry {
  explicit AgentRegistry(engine::Engine&) {}
  std::unordered_map<std::type_index, engine::Ref<engine::Component>> agents;
};

AgentRegistry& Agents();

// A service agent: a single component of its own type T (T derives from
// AgentObject<T>), usually on the service container. The first instance to
// get its creation callback registers; every later T component is destroyed
// (the component only). Derived types that override awake or on_destroy call
// these first.
template <class T>
class AgentObject : public engine::Script {
 public:
  // The registered instance; a liveness-checked handle.
  static engine::Ref<T> agent() {
    const auto& agents = Agents().agents;
    const auto found = agents.find(typeid(T));
    return found == agents.end() ? engine::Ref<T>() : engine::ref_cast<T>(found->second);
  }
  static engine::Ref<T> Instance() { return agent(); }

  // Adds a T component to the container when there is no agent.
  static void CheckAgent() {
    if (!agent()) ServiceContainer::AddComponent<T>();
  }

  // Instantiates the resource template at `path` under the container when
  // there is no agent; false (and a warning) when that gives no agent.
  static bool CheckAgent(std::string_view path) {
    return CheckAgentFrom(path, [](const auto& original) { return ServiceContainer::Instantiate(original); });
  }
  // The same, instantiating under the service canvas (first child with `add_beginning`).
  static bool CheckUIAgent(std::string_view path, bool add_beginning) {
    return CheckAgentFrom(path, [add_beginning](const auto& original) {
      return ServiceContainer::InstantiateUI(original, add_beginning);
    });
  }

  static void Destroy(engine::SceneObject& object, float delay = 0) { ServiceContainer::Destroy(object, delay); }

  void awake() override {
    auto& agents = Agents().agents;
    auto& slot = agents[typeid(T)];
    if (slot && slot.get() != this) {
      object().engine().destroy(*this);
      return;
    }
    slot = ref();
  }

  void on_destroy() override {
    auto& agents = Agents().agents;
    const auto found = agents.find(typeid(T));
    if (found != agents.end() && found->second.unchecked() == this) agents.erase(found);
  }

 protected:
  bool IsRegisteredAgent() const { return agent().unchecked() == static_cast<const T*>(this); }
  // Empties the slot: the former agent stays and works on, and the next T
  // created registers in its place.
  static void ForgetAgent() { Agents().agents.erase(typeid(T)); }
  // Makes this instance the registered agent, replacing the slot's holder.
  void BecomeAgent() { Agents().agents[typeid(T)] = ref(); }

 private:
  template <class Instantiate>
  static bool CheckAgentFrom(std::string_view path, Instantiate&& instantiate) {
    if (agent()) return true;
    RequireMainThread("CheckAgent");
    const auto original = engine::Engine::current().resources().load<engine::Template>(path);
    if (!original) {
      engine::log_warning(fmt::format("{}: Prefab not found to path {}", engine::type_info_of<T>().full_name, path));
      return false;
    }
    return KeepIfAgent(instantiate(original), path);
  }

  // A template without a T component leaves no agent: its instance goes.
  static bool KeepIfAgent(engine::SceneObject* instance, std::string_view path) {
    if (agent()) return true;
    if (instance) instance->engine().destroy_immediate(*instance);
    engine::log_warning(fmt::format("{}: Prefab at path {} has no {} component", engine::type_info_of<T>().full_name,
                                    path, engine::type_info_of<T>().short_name));
    return false;
  }
};

}  // namespace KWO
