/*
 * Looks up how a clip's type and property names reach a component, and registers the core ones.
 * Adding a property creates its type entry on demand, but find_type() and find() ignore a type
 * until add_type() has given it a way to find its component. The table takes no lock, so
 * registration must not overlap lookups.
 */
#include "engine/animator/animatable_properties.hpp"

#include "engine/core/transform.hpp"

namespace engine {

// For parts x, y, z, "y" gives 1 and both "w" and "" give -1.
int AnimatableProperty::part_index(std::string_view part) const {
  if (parts.empty()) return part.empty() ? 0 : -1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == part) return static_cast<int>(i);
  }
  return -1;
}

AnimatableProperties& AnimatableProperties::instance() {
  static AnimatableProperties properties;
  return properties;
}

AnimatableType& AnimatableProperties::type_named(const std::string& type_name) {
  // The shared "enabled" property is set up once, by the first registration of any type.
  if (!enabled_.write_bool) {
    enabled_.kind = PropertyKind::Bool;
    enabled_.write_bool = [](Component& c, bool value) { c.set_enabled(value); };
  }
  return types_[type_name];
}

void AnimatableProperties::add(const std::string& type_name, std::string property_name, AnimatableProperty property) {
  type_named(type_name).properties[std::move(property_name)] = std::move(property);
}

const AnimatableType* AnimatableProperties::find_type(std::string_view type_name) const {
  const auto found = types_.find(std::string(type_name));
  return found == types_.end() || !found->second.find ? nullptr : &found->second;
}

const AnimatableProperty* AnimatableProperties::find(std::string_view type_name,
                                                     std::string_view property_name) const {
  const AnimatableType* type = find_type(type_name);
  if (!type) return nullptr;
  // A type's own "enabled" comes first; otherwise the shared one answers for it, except on
  // "Object", which has "active".
  if (const auto found = type->properties.find(std::string(property_name)); found != type->properties.end()) {
    return &found->second;
  }
  return property_name == "enabled" && type_name != "Object" ? &enabled_ : nullptr;
}

void register_core_animatable_properties() {
  auto& registry = AnimatableProperties::instance();
  registry.add_type<Transform>("Transform");
  registry.add_value<Transform, Vector3>(
      "Transform", "localPosition", [](const Transform& t) { return t.local_position(); },
      [](Transform& t, Vector3 v) { t.set_local_position(v); });
  registry.add_value<Transform, Vector3>(
      "Transform", "localEulerAngles", [](const Transform& t) { return t.local_euler_angles(); },
      [](Transform& t, Vector3 v) { t.set_local_euler_angles(v); });
  registry.add_value<Transform, Vector3>(
      "Transform", "localScale", [](const Transform& t) { return t.local_scale(); },
      [](Transform& t, Vector3 v) { t.set_local_scale(v); });

  // Objects are reached through their Transform, which leads back to the scene object that
  // "active" switches.
  registry.add_type<Transform>("Object");
  registry.add_bool<Transform>("Object", "active", [](Transform& t, bool active) { t.object().set_active(active); });
}

}  // namespace engine
