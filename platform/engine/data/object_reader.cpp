/*
 * Turns authored object entries into live but detached object trees. read_object_entry either
 * clones a template and applies the entry's overrides, or creates an object and reads its
 * components and then its children by recursion. Problems become warnings on the shared
 * ReadContext and the rest of the entry is still read where possible. The context's scopes give
 * each warning its object, component and field, and its id table collects targets so that
 * references can be resolved after the tree exists.
 */
#include "engine/data/object_reader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/field_codec.hpp"
#include "engine/data/field_context.hpp"
#include "engine/data/field_io.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/data/tree_clone.hpp"

namespace engine {

namespace {

using Json = nlohmann::json;

// The member `key` of an object entry when it has the expected JSON type; a
// present member of another type warns.
const Json* member(const Json& entry, const char* key, Json::value_t type, const char* expected,
                   ReadContext& context) {
  const auto it = entry.find(key);
  if (it == entry.end()) return nullptr;
  // The parser stores non-negative integers as unsigned, so comparing the exact type with
  // number_integer would reject a plain 5.
  const bool number_ok = type == Json::value_t::number_integer && it->is_number_integer();
  if (it->type() != type && !number_ok) {
    auto scope = context.field_scope(key);
    context.warn(wrong_type(expected, *it));
    return nullptr;
  }
  return &*it;
}

void read_layer(const Json& entry, SceneObject& object, ReadContext& context) {
  const auto it = entry.find("layer");
  if (it == entry.end()) return;
  auto scope = context.field_scope("layer");
  // A value that is neither an integer nor a string keeps -1 and fails the range check below, so
  // it gets the same warning as an out-of-range layer. Valid layers are 0 to 31.
  int layer = -1;
  if (it->is_number_integer()) {
    layer = it->get<int>();
  } else if (it->is_string()) {
    layer = context.engine().name_to_layer(it->get_ref<const std::string&>());
  }
  if (layer < 0 || layer > 31) {
    context.warn("unknown layer " + it->dump());
    return;
  }
  object.set_layer(layer);
}

void read_transform(const Json& entry, Transform& transform, ReadContext& context) {
  const Json* placement = member(entry, "transform", Json::value_t::object, "an object", context);
  if (!placement) return;
  auto component_scope = context.component_scope("Transform");
  // Each key stands alone: when it is absent or unreadable, the setter is not called and that part
  // of the placement keeps its value. For a template instance this is the value cloned from the
  // template.
  auto read_vector = [&](const char* key, auto apply) {
    const auto it = placement->find(key);
    if (it == placement->end()) return;
    auto scope = context.field_scope(key);
    Vector3 value;
    if (FieldCodec<Vector3>::read(*it, value, context)) apply(value);
  };
  read_vector("position", [&](const Vector3& v) { transform.set_local_position(v); });
  read_vector("rotation", [&](const Vector3& v) { transform.set_local_euler_angles(v); });
  read_vector("scale", [&](const Vector3& v) { transform.set_local_scale(v); });
}

void read_rect_transform(const Json& entry, SceneObject& object, ReadContext& context) {
  const Json* block = member(entry, kRectTransformKey, Json::value_t::object, "an object", context);
  if (!block) return;
  auto component_scope = context.component_scope(kRectTransformType);
  Transform& transform = object.transform();
  // The block alone does not prove the type. The rect type may have been unregistered when the
  // object was created, or the cloned template's root may have a plain transform.
  if (transform.type().short_name != kRectTransformType) {
    context.warn("the object has no rect transform");
    return;
  }
  read_fields(transform.type(), static_cast<Component*>(&transform), *block, context);
}

// A rect transform when the entry has a rect block and the type is registered.
SceneObject& create_entry_object(const Json& entry, Transform* parent, ReadContext& context) {
  Engine& engine = context.engine();
  // If the type is not registered the object still gets an ordinary transform, and
  // read_rect_transform warns about the block later. The choice has to be made here because the
  // transform is created together with the object.
  const TypeInfo* rect = entry.contains(kRectTransformKey) ? TypeRegistry::instance().find(kRectTransformType) : nullptr;
  if (!rect) return parent ? engine.create_object("GameObject", parent) : engine.create_detached_object("GameObject");
  return parent ? engine.create_object_with_transform("GameObject", parent, *rect)
                : engine.create_detached_object_with_transform("GameObject", *rect);
}

void read_id(const Json& entry, IdTarget target, ReadContext& context) {
  if (const Json* id = member(entry, "id", Json::value_t::string, "a string id", context)) {
    context.add_id(id->get<std::string>(), target);
  }
}

void read_component(const Json& entry, SceneObject& object, ReadContext& context) {
  if (!entry.is_object()) {
    context.warn(wrong_type("a component object", entry));
    return;
  }
  const Json* type_name = member(entry, "type", Json::value_t::string, "a type name", context);
  if (!type_name) {
    context.warn("a component entry without \"type\"");
    return;
  }
  // Opened before the lookup, so a warning about an unknown type carries the name the file used.
  auto scope = context.component_scope(type_name->get<std::string>());
  const TypeInfo* type = TypeRegistry::instance().find(type_name->get_ref<const std::string&>());
  // Transform is refused because the object already has one, which is filled from the "transform"
  // block. Types that are not components or have no creation function end in the same warning.
  if (!type || !type->is_component || !type->create_component || type->cpp_type == typeid(Transform)) {
    context.warn("unknown component type");
    return;
  }
  Component& component = object.add_component(type->create_component(), *type);
  // The target holds both the object and the component; ids of whole objects are added with a null
  // component.
  read_id(entry, IdTarget{&object, &component}, context);
  if (const Json* enabled = member(entry, "enabled", Json::value_t::boolean, "a bool", context)) {
    component.set_enabled(enabled->get<bool>());
  }
  // Optional: a component without "fields" stays on the object with the values it was created
  // with.
  if (const auto fields = entry.find("fields"); fields != entry.end()) {
    read_fields(*type, static_cast<Component*>(&component), *fields, context);
  }
}

template <class Each>
void for_each_in(const Json& entry, const char* key, ReadContext& context, Each&& each) {
  if (const Json* list = member(entry, key, Json::value_t::array, "an array", context)) {
    for (const Json& item : *list) each(item);
  }
}

// Shared by new objects and template instances. Absent keys change nothing, so an instance keeps
// the template's name, active state and placement unless its entry says otherwise. The rect block
// is read after the plain placement and can therefore replace values that it set.
void read_common(const Json& entry, SceneObject& object, ReadContext& context) {
  if (const Json* name = member(entry, "name", Json::value_t::string, "a string", context)) {
    object.set_name(name->get<std::string>());
  }
  if (const Json* active = member(entry, "active", Json::value_t::boolean, "a bool", context)) {
    object.set_active(active->get<bool>());
  }
  read_transform(entry, object.transform(), context);
  read_rect_transform(entry, object, context);
}

void apply_override(const Json& entry, SceneObject& root, ReadContext& context) {
  if (!entry.is_object()) {
    context.warn(wrong_type("an override object", entry));
    return;
  }
  const Json* path = member(entry, "path", Json::value_t::string, "a path", context);
  // A missing or empty path means the root of the copy. Other paths are relative to that root and
  // do not include its name.
  const std::string relative = path ? path->get<std::string>() : std::string();
  Transform* target = relative.empty() ? &root.transform() : root.transform().find(relative);
  // The scope opens before the null check so that the warning names the path that was not found.
  // An instance at "Level/Enemy" with the path "Body" reports "Level/Enemy/Body".
  auto object_scope = context.object_scope(context.object_path() + (relative.empty() ? "" : "/" + relative));
  if (!target) {
    context.warn("no object at the override's path");
    return;
  }
  const Json* type_name = member(entry, "type", Json::value_t::string, "a type name", context);
  auto component_scope = context.component_scope(type_name ? type_name->get<std::string>() : std::string());
  const TypeInfo* type = type_name ? TypeRegistry::instance().find(type_name->get_ref<const std::string&>()) : nullptr;
  Component* component = type ? target->object().get_component(*type) : nullptr;
  if (!component) {
    context.warn("the override's component is not on the object");
    return;
  }
  if (const auto fields = entry.find("fields"); fields != entry.end()) {
    // The fields are looked up by the type of the component that was found, not by the name in the
    // entry.
    read_fields(component->type(), component, *fields, context);
  }
}

SceneObject* read_template_instance(const Json& entry, const std::string& path, Transform* parent,
                                    ReadContext& context) {
  // The cast gives null both for an unresolved path and for an asset of another kind, so the two
  // cases share one warning.
  auto asset = std::dynamic_pointer_cast<Template>(context.resolver().resolve(path, typeid(Template)));
  SceneObject* original = asset ? asset->root() : nullptr;
  if (!original) {
    context.warn("missing template '" + path + "'");
    return nullptr;
  }
  SceneObject& copy = clone_tree(*original, context.engine(), parent);
  // The instance's own keys are applied to the cloned root first and the overrides follow in file
  // order, so an override aimed at the root's component is applied over what the common keys set.
  read_common(entry, copy, context);
  read_id(entry, IdTarget{&copy, nullptr}, context);
  for_each_in(entry, "overrides", context, [&](const Json& item) { apply_override(item, copy, context); });
  return &copy;
}

// Only warns; the unknown key is ignored and the rest of the entry is still read.
void warn_unknown_keys(const Json& entry, std::initializer_list<std::string_view> known, ReadContext& context) {
  for (const auto& [key, value] : entry.items()) {
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    auto scope = context.field_scope(key);
    context.warn("unknown field");
  }
}

// Computed from the JSON because the object does not exist yet. An entry named "Arm" under
// "Hero/Body" gives "Hero/Body/Arm", and an entry without a usable name falls back to the name
// that create_entry_object assigns.
std::string child_path(const ReadContext& context, const Json& entry) {
  const auto name = entry.find("name");
  const std::string own = name != entry.end() && name->is_string() ? name->get<std::string>() : "GameObject";
  return context.object_path().empty() ? own : context.object_path() + "/" + own;
}

}  // namespace

SceneObject* read_object_entry(const Json& entry, Transform* parent, ReadContext& context) {
  if (!entry.is_object()) {
    context.warn(wrong_type("an object entry", entry));
    return nullptr;
  }
  // Tested before this entry opens its own depth scope or creates anything, so the recursion
  // through "children" ends here without leaving a partial object.
  if (context.object_depth() >= kMaxObjectDepth) {
    context.warn(fmt::format("objects nested deeper than {} levels are skipped", kMaxObjectDepth));
    return nullptr;
  }
  auto depth_scope = context.nested_object();
  auto object_scope = context.object_scope(child_path(context, entry));
  // If "template" is present but not a string, member warns and the entry is read as an ordinary
  // object below, where the key is also reported as unknown.
  if (const Json* path = member(entry, "template", Json::value_t::string, "a template path", context)) {
    warn_unknown_keys(entry, {"template", "id", "name", "active", "transform", kRectTransformKey, "overrides"}, context);
    return read_template_instance(entry, path->get<std::string>(), parent, context);
  }
  // "tag", "layer", "components" and "children" are known only here; on a template instance they
  // are reported and ignored.
  warn_unknown_keys(entry, {"id", "name", "tag", "layer", "active", "transform", kRectTransformKey, "components", "children"},
                    context);
  SceneObject& object = create_entry_object(entry, parent, context);
  read_common(entry, object, context);
  read_id(entry, IdTarget{&object, nullptr}, context);
  if (const Json* tag = member(entry, "tag", Json::value_t::string, "a string", context)) {
    object.set_tag(tag->get<std::string>());
  }
  read_layer(entry, object, context);
  for_each_in(entry, "components", context, [&](const Json& item) { read_component(item, object, context); });
  // A null result is ignored, so one unusable child does not stop its siblings from being read.
  for_each_in(entry, "children", context,
              [&](const Json& item) { read_object_entry(item, &object.transform(), context); });
  return &object;
}

void check_format(const Json& document, ReadContext& context) {
  const auto format = document.find("format");
  // Nothing is thrown or returned, so the caller can go on reading after the warning. A
  // floating-point 1.0 also warns, because only integers pass.
  if (format == document.end() || !format->is_number_integer() || format->get<int>() != 1) {
    context.warn("expected \"format\": 1");
  }
}

}  // namespace engine

