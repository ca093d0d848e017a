#pragma once

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/ui/rect_transform.hpp"

namespace KWO {

// The persistent scene object "ServiceContainer" on which the service agents
// live: made on first use, kept across every scene load, never destroyed by
// the service layer. Main thread only.
struct ServiceContainer {
  static constexpr const char* kName = "ServiceContainer";
  static constexpr const char* kCanvasName = "ServiceCanvas";
  static constexpr int kCanvasSortingOrder = 32766;

  // The container, made when missing. Off the main thread it throws
  // InvalidOperationError rather than touch the scene graph.
  static engine::SceneObject& gameObject();
  static bool Exists();
  // The overlay canvas "ServiceCanvas" under the container, made when missing;
  // it draws above every canvas of a lower sorting order.
  static engine::ui::RectTransform& canvas();

  // An instance of the template under the container, keeping its local placement.
  static engine::SceneObject* Instantiate(const std::shared_ptr<engine::Template>& original);
  static engine::SceneObject& Instantiate(const engine::SceneObject& original);
  // An instance under the canvas, keeping its local placement and the
  // original's anchored position; with `add_beginning` the canvas's first
  // child (drawn below the others).
  static engine::SceneObject* InstantiateUI(const std::shared_ptr<engine::Template>& original, bool add_beginning);
  static engine::SceneObject& InstantiateUI(const engine::SceneObject& original, bool add_beginning);

  template <class T>
  static T& AddComponent() {
    return gameObject().add_component<T>();
  }
  template <class T>
  static T& AddComponentUI() {
    return canvas().object().add_component<T>();
  }

  // Destroys through the engine (after `delay` seconds of scaled time);
  // refuses the container itself with an error.
  static void Destroy(engine::SceneObject& object, float delay = 0);
};

// The per-engine handle of the container.
struct ServiceContainerState {
  explicit ServiceContainerState(engine::Engine&) {}
  engine::Ref<engine::SceneObject> container;
  engine::Ref<engine::ui::RectTransform> canvas;
};

// Throws InvalidOperationError naming the operation when called off the main thread.
void RequireMainThread(const char* operation);

}  // namespace KWO
