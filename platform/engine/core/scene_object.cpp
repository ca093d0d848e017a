/*
 * Changes a scene object's own state and hands the consequences to the engine: activity changes
 * and new components go to its lifecycle, removals to Engine::destroy(). Adding by type name looks
 * the type up in the registry and ends in the overload that takes a ComponentPtr. Bad layers,
 * unknown type names and removal of the transform are logged and change nothing.
 */
#include "engine/core/scene_object.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name, std::uint64_t instance_id)
    : engine_(&engine), name_(std::move(name)), instance_id_(instance_id) {}

SceneObject::~SceneObject() = default;

void SceneObject::set_layer(int layer) {
  if (layer < 0 || layer > 31) {
    log_error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  layer_ = layer;
}

Scene SceneObject::scene() const { return Scene(scene_); }

void SceneObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  Transform* parent = transform_->parent();
  // A root in no scene (a detached tree) never becomes active.
  const bool parent_active = parent ? parent->object().active_in_hierarchy() : scene_ != nullptr;
  // Under an inactive parent only the object's own flag changes, with no lifecycle call.
  if (!parent_active) return;
  if (active) {
    engine_->lifecycle().activate(*this);
  } else {
    engine_->lifecycle().deactivate(*this);
  }
}

Component& SceneObject::add_component(ComponentPtr component, const TypeInfo& type) {
  // Taken before the move below; the component stays at its address when components_ grows.
  Component& added = *component;
  added.object_ = this;
  added.type_ = &type;
  added.callbacks_ = type.callbacks;
  added.instance_id_ = engine_->next_instance_id_++;
  components_.push_back(std::move(component));
  // Comes last, so the lifecycle sees a component that is listed and has its owner, type,
  // callbacks and id.
  engine_->lifecycle().attach(added);
  return added;
}

Component* SceneObject::add_component(std::string_view type_name) {
  const TypeInfo* type = TypeRegistry::instance().find(type_name);
  auto component = type && type->create_component ? type->create_component() : nullptr;
  if (!component) {
    log_error("Can't add component '" + std::string(type_name) + "' because such a component type doesn't exist.");
    return nullptr;
  }
  return &add_component(std::move(component), *type);
}

Component* SceneObject::get_component(const TypeInfo& type) const {
  for (const auto& component : components_) {
    // Destroyed components can still be in the list, so they are passed over.
    if (!component->is_destroyed() && component->type().is_a(type)) return component.get();
  }
  return nullptr;
}

void SceneObject::remove_component(Component& component) {
  if (&component == transform_) {
    log_error("Can't remove Transform from " + name_ + ": every game object needs one.");
    return;
  }
  engine_->destroy(component);
}

}  // namespace engine
