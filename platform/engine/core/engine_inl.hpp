/*
 * Finds walk the scenes from scenes_in_find_order root by root, while module states sit in one map
 * keyed by C++ type, so an engine holds at most one state per type.
 */
#pragma once

// Template members of Engine.

#include <utility>

#include "engine/core/errors.hpp"
#include "engine/core/registration.hpp"

namespace engine {

template <class T>
SceneObject& Engine::create_object_with_transform(std::string name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, T> && std::is_default_constructible_v<T>);
  return create_object(std::move(name), parent, std::make_unique<T>(), type_info_of<T>());
}

template <class T>
T& Engine::module_state() {
  // The slot reference stays valid if T's constructor asks for another module's state and the map
  // rehashes. If that constructor throws, the slot stays empty and the next call builds again.
  auto& slot = module_states_[std::type_index(typeid(T))];
  if (!slot) slot = std::make_shared<T>(*this);
  return *static_cast<T*>(slot.get());
}

template <class T, class... Args>
T& Engine::emplace_module_state(Args&&... args) {
  auto& slot = module_states_[std::type_index(typeid(T))];
  if (slot) throw InvalidOperationError("This engine already has that module state.");
  slot = std::make_shared<T>(*this, std::forward<Args>(args)...);
  return *static_cast<T*>(slot.get());
}

template <class Visit>
void Engine::for_each_object(Visit&& visit) const {
  // The returned vector shares ownership of the scenes, so they outlive the walk. The roots are
  // iterated in place, so `visit` must not add or remove root objects.
  for (const auto& scene : scenes_in_find_order()) {
    for (SceneObject* root : scene->roots) {
      root->walk_down(true, [&](const SceneObject& object) {
        visit(const_cast<SceneObject&>(object));
        return true;
      });
    }
  }
}

template <class T>
T* Engine::find_object_of_type(bool include_inactive) const {
  T* found = nullptr;
  for (const auto& scene : scenes_in_find_order()) {
    for (SceneObject* root : scene->roots) {
      root->walk_down(include_inactive, [&](const SceneObject& object) {
        if (!found) found = object.get_component<T>();
        // Returning false ends the walk of this root; the check after it then skips the remaining
        // roots and scenes.
        return !found;
      });
      if (found) return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::find_objects_of_type(bool include_inactive) const {
  std::vector<T*> out;
  for (const auto& scene : scenes_in_find_order()) {
    for (SceneObject* root : scene->roots) {
      root->walk_down(include_inactive, [&](const SceneObject& object) {
        // An object with two matching components contributes both, next to each other in the
        // result.
        auto found = object.get_components<T>();
        out.insert(out.end(), found.begin(), found.end());
        return true;
      });
    }
  }
  return out;
}

}  // namespace engine
