/*
 * Creates, on first need, one object that outlives scene loads and one overlay canvas beneath it,
 * and instantiates service objects under either. Both are kept as handles in module state and made
 * again when the handle is empty. Access to the container passes a main-thread check, which
 * canvas() and the Instantiate functions inherit by calling gameObject().
 */
#include "service/core/container/service_container.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/core/main_thread.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/log/log.hpp"
#include "service/core/ui/canvas_constructor.hpp"

namespace KWO {

namespace {
ServiceContainerState& State() { return engine::Engine::current().module_state<ServiceContainerState>(); }

// The anchored position means the same against the canvas as against the
// original's parent; the order puts it below or above its siblings.
engine::SceneObject& PlaceOnCanvas(engine::SceneObject& instance, const engine::SceneObject& original,
                                   bool add_beginning) {
  const engine::ui::RectTransform* from = engine::ui::rect_of(original.transform());
  engine::ui::RectTransform* to = engine::ui::rect_of(instance.transform());
  // Copied only when both sides have a rect; otherwise the instance keeps the position that
  // instantiation gave it.
  if (from && to) to->set_anchored_position(from->anchored_position());
  // The first sibling is drawn before the others and so lies beneath them; without this the
  // instance keeps its place in the order.
  if (add_beginning) instance.transform().set_as_first_sibling();
  return instance;
}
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
    // Without this a scene change would destroy the container together with the agents on it.
    engine.dont_destroy_on_load(made);
    state.container = made.ref();
  }
  return *state.container;
}

// Reads the handle directly, so asking does not create the container.
bool ServiceContainer::Exists() { return static_cast<bool>(State().container); }

engine::ui::RectTransform& ServiceContainer::canvas() {
  // Fetched first, so the thread check runs and the parent exists before the canvas is made.
  engine::SceneObject& container = gameObject();
  auto& state = State();
  if (!state.canvas) {
    engine::ui::RectTransform& made =
        CanvasConstructor::CreateCanvas(kCanvasName, engine::ui::RenderMode::ScreenSpaceOverlay, kCanvasSortingOrder);
    made.set_parent(&container.transform(), false);
    state.canvas = made.ref_as<engine::ui::RectTransform>();
  }
  return *state.canvas;
}

engine::SceneObject* ServiceContainer::Instantiate(const std::shared_ptr<engine::Template>& original) {
  return engine::instantiate(original, gameObject().transform());
}

engine::SceneObject& ServiceContainer::Instantiate(const engine::SceneObject& original) {
  return engine::instantiate(original, gameObject().transform());
}

engine::SceneObject* ServiceContainer::InstantiateUI(const std::shared_ptr<engine::Template>& original,
                                                    bool add_beginning) {
  engine::SceneObject* instance = engine::instantiate(original, canvas());
  // A failed instantiation is passed on as null, and the template's root is read only when there
  // is an instance to place.
  return instance ? &PlaceOnCanvas(*instance, *original->root(), add_beginning) : nullptr;
}

engine::SceneObject& ServiceContainer::InstantiateUI(const engine::SceneObject& original, bool add_beginning) {
  return PlaceOnCanvas(engine::instantiate(original, canvas()), original, add_beginning);
}

void ServiceContainer::Destroy(engine::SceneObject& object, float delay) {
  // Compares with the stored handle rather than calling gameObject(), which would create a
  // container just to check against it. The request is refused because the agents and the service
  // canvas would go with the container.
  if (State().container.get() == &object) {
    engine::log_error("It is impossible to destroy a service container!");
    return;
  }
  object.engine().destroy(object, delay);
}

}  // namespace KWO
