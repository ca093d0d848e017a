/*
 * Holds the typed component lookups and the hierarchy walks they share. The lookups on one object
 * scan its components in attachment order and skip destroyed ones. The children and parent
 * variants pass a visitor to walk_down() or walk_up(), which apply the include_inactive rule, so
 * the visitors themselves needn't test activity.
 */
#pragma once

// Template members of SceneObject and Component.

#include "engine/core/registration.hpp"
#include "engine/core/transform.hpp"

namespace engine {

template <class T, class... Args>
T& SceneObject::add_component(Args&&... args) {
  static_assert(!std::is_same_v<T, Transform>, "every object already has a transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Keeps the concrete type for the return value, since the overload called below returns a
  // Component&.
  T& added = *component;
  add_component(std::move(component), type_info_of<T>());
  return added;
}

template <class T>
T* SceneObject::get_component() const {
  for (const auto& component : components_) {
    if (component->is_destroyed()) continue;
    // The cast also matches classes derived from T, so T may be a base class.
    if (auto* cast = dynamic_cast<T*>(component.get())) return cast;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::get_components() const {
  std::vector<T*> out;
  for (const auto& component : components_) {
    if (component->is_destroyed()) continue;
    if (auto* cast = dynamic_cast<T*>(component.get())) out.push_back(cast);
  }
  return out;
}

template <class Visit>
void SceneObject::walk_down(bool include_inactive, Visit&& visit) const {
  // Drops the whole branch: nothing below an object that is inactive in the hierarchy can be
  // active.
  if (!include_inactive && !active_in_hierarchy_) return;
  if (!visit(*this)) return;
  for (Transform* child : transform_->children()) {
    child->object().walk_down(include_inactive, visit);
  }
}

template <class Visit>
void SceneObject::walk_up(bool include_inactive, Visit&& visit) const {
  for (const SceneObject* object = this; object;) {
    // Unlike walk_down(), an inactive object is only skipped and the climb goes on, as an ancestor
    // may be active. A visitor that returns false ends the walk.
    if ((include_inactive || object->active_in_hierarchy_) && !visit(*object)) return;
    Transform* parent = object->transform_->parent();
    object = parent ? &parent->object() : nullptr;
  }
}

template <class T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
  T* found = nullptr;
  walk_down(include_inactive, [&](const SceneObject& object) {
    found = object.get_component<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  walk_down(include_inactive, collect_into(out));
  return out;
}

template <class T>
T* SceneObject::get_component_in_parent(bool include_inactive) const {
  T* found = nullptr;
  walk_up(include_inactive, [&](const SceneObject& object) {
    found = object.get_component<T>();
    return !found;
  });
  return found;
}

template <class T>
std::vector<T*> SceneObject::get_components_in_parent(bool include_inactive) const {
  std::vector<T*> out;
  walk_up(include_inactive, collect_into(out));
  return out;
}

// A visitor that appends every component of type T of each visited object.
template <class T>
auto SceneObject::collect_into(std::vector<T*>& out) {
  // Holds a reference to out, which must outlive the walk; returning true lets the walk go on to
  // further objects.
  return [&out](const SceneObject& object) {
    auto found = object.get_components<T>();
    out.insert(out.end(), found.begin(), found.end());
    return true;
  };
}

template <class T>
T* Component::get_component() const {
  // object_ is set when the component is added to an object, so a component's constructor can't
  // call this.
  return object_->get_component<T>();
}

}  // namespace engine
