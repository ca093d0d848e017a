#include "service/core/container/service_container.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/core/main_thread.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/log/log.hpp"

namespace KWO {

namespace {
ServiceContainerState& State() { return engine::Engine::current().module_state<ServiceContainerState>(); }
}  // namespace

void RequireMainThread(const char* operation) {
  if (!engine::is_main_thread()) {
    throw engine::InvalidOperationError(fmt::format("{} can only be called from the main thread.", operation));
  }
}

engine::SceneObject& ServiceContainer::gameObject() {
  RequireMainThread("ServiceContainer");
  auto& state = State();
  if (!state.container) {
    engine::Engine& engine = engine::Engine::current();
    engine::SceneObject& made = engine.create_object(kName);
    engine.dont_destroy_on_load(made);
    state.container = made.ref();
  }
  return *state.container;
}

bool ServiceContainer::Exists() { return static_cast<bool>(State().container); }

engine::SceneObject* ServiceContainer::Instantiate(const std::shared_ptr<engine::Template>& original) {
  return engine::instantiate(original, gameObject().transform());
}

engine::SceneObject& ServiceContainer::Instantiate(const engine::SceneObject& original) {
  return engine::instantiate(original, gameObject().transform());
}

void ServiceContainer::Destroy(engine::SceneObject& object, float delay) {
  if (State().container.get() == &object) {
    engine::log_error("It is impossible to destroy a service container!");
    return;
  }
  object.engine().destroy(object, delay);
}

}  // namespace KWO
