/*
 * Copies an object tree in two passes that share one CloneContext. The first walks the original
 * depth first, creates each object with its components and records which copy belongs to which
 * original. The second copies the component fields once that map is complete, so a reference can
 * point forwards or backwards in the tree and still be redirected. Transform fields are the
 * exception: they are copied during the first pass.
 */
#include "engine/data/tree_clone.hpp"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/field_context.hpp"
#include "engine/data/field_io.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

using ComponentPair = std::pair<const Component*, Component*>;

void copy_object_state(const SceneObject& original, SceneObject& copy) {
  copy.set_tag(original.tag());
  copy.set_layer(original.layer());
  copy.set_active(original.active_self());
  Transform& transform = copy.transform();
  transform.set_local_position(original.transform().local_position());
  transform.set_local_rotation(original.transform().local_rotation());
  transform.set_local_scale(original.transform().local_scale());
}

// Objects and components first, so every reference target exists before any field is copied.
SceneObject& copy_structure(const SceneObject& original, Engine& engine, Transform* parent, CloneContext& context,
                            std::vector<ComponentPair>& components) {
  // The copy is created with the original's own transform type, because the component loop below
  // skips the transform and could not correct it later.
  const TypeInfo& transform_type = original.transform().type();
  SceneObject& copy = parent ? engine.create_object_with_transform(original.name(), parent, transform_type)
                             : engine.create_detached_object_with_transform(original.name(), transform_type);
  copy_object_state(original, copy);
  // Before the children, so their rect fields land against the copied parent rect.
  copy_fields(transform_type, static_cast<const Component*>(&original.transform()),
              static_cast<Component*>(&copy.transform()), context);
  // The keys are life token addresses, the same tokens a Ref carries, which is how
  // ReferenceCodec::remap finds a copy. The object's entry has no component; the transform's entry
  // names both.
  context.add(original.life_token().get(), IdTarget{&copy, nullptr});
  context.add(original.transform().life_token().get(), IdTarget{&copy, &copy.transform()});
  for (const auto& component : original.components()) {
    // The copy already has its transform, and a destroyed component must not come back to life in
    // the copy.
    if (component.get() == &original.transform() || component->is_destroyed()) continue;
    const TypeInfo& type = component->type();
    if (!type.create_component) {
      log_warning(fmt::format("'{}' keeps no copy of its {} component: the type cannot be created by name.",
                              original.name(), type.short_name));
      // No map entry is made for a skipped component, so ReferenceCodec leaves a reference to it
      // pointing at the original.
      continue;
    }
    Component& added = copy.add_component(type.create_component(), type);
    added.set_enabled(component->enabled());
    context.add(component->life_token().get(), IdTarget{&copy, &added});
    // Only the pair is noted here; its fields wait until clone_tree has the whole structure.
    components.emplace_back(component.get(), &added);
  }
  for (const Transform* child : original.transform().children()) {
    if (!child->object().is_destroyed()) copy_structure(child->object(), engine, &copy.transform(), context, components);
  }
  return copy;
}

}  // namespace

SceneObject& clone_tree(const SceneObject& original, Engine& engine, Transform* parent) {
  CloneContext context;
  std::vector<ComponentPair> components;
  SceneObject& copy = copy_structure(original, engine, parent, context, components);
  for (const auto& [from, to] : components) {
    // The list holds no transforms, so none has its fields copied twice.
    copy_fields(from->type(), static_cast<const Component*>(from), static_cast<Component*>(to), context);
  }
  return copy;
}

}  // namespace engine
