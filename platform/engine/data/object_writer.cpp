/*
 * Dumps live object trees to the JSON layout that the object reader accepts. One WriteContext is
 * shared by three passes over all the roots: ids are assigned to everything, then the entries are
 * written while references mark the ids they use, and finally the unused ids are removed. The
 * order matters because a reference may point forward in the tree or into another root.
 */
#include "engine/data/object_writer.hpp"

#include <cmath>
#include <span>

#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/field_context.hpp"
#include "engine/data/field_io.hpp"
#include "engine/data/json_values.hpp"
#include "engine/data/object_reader.hpp"

namespace engine {

namespace {

using Json = nlohmann::json;

void assign_ids(const SceneObject& object, WriteContext& context) {
  context.assign_id(object.life_token().get());
  // The transform is registered with its object's token as well and is skipped in the loop below,
  // since it is written as part of the object's entry and not as a component.
  context.assign_id(object.transform().life_token().get(), object.life_token().get());
  for (const auto& component : object.components()) {
    if (component.get() != &object.transform()) context.assign_id(component->life_token().get());
  }
  for (const Transform* child : object.transform().children()) assign_ids(child->object(), context);
}

// Euler angles rounded, so a dump read back and dumped again prints the same.
Json write_rotation(const Vector3& degrees) {
  Json out = Json::array();
  for (float angle : {degrees.x, degrees.y, degrees.z}) {
    float rounded = std::round(angle * 1e4f) / 1e4f;
    // Rounding can reach a full turn: 359.99997 becomes 360 and is then written as 0.
    if (rounded >= 360.0f) rounded -= 360.0f;
    rounded += 0.0f;  // no "-0"
    out.push_back(json_float(rounded));
  }
  return out;
}

Json write_vector(const Vector3& value) {
  const float floats[] = {value.x, value.y, value.z};
  return write_floats(floats);
}

Json write_entry(const SceneObject& object, WriteContext& context) {
  const Transform& transform = object.transform();
  Json entry{{"id", context.id_of(object.life_token().get())}, {"name", object.name()}};
  // Default values are left out, here and for the layer and the active and enabled flags, which
  // keeps the files short. The reader leaves a value alone when its key is absent.
  if (object.tag() != "Untagged") entry["tag"] = object.tag();
  if (object.layer() != 0) entry["layer"] = object.layer();
  if (!object.active_self()) entry["active"] = false;
  entry["transform"] = Json{{"position", write_vector(transform.local_position())},
                            {"rotation", write_rotation(transform.local_euler_angles())},
                            {"scale", write_vector(transform.local_scale())}};
  // The rect fields come in addition to the plain placement above, matching the reader, which
  // applies both blocks.
  if (transform.type().short_name == kRectTransformType) {
    entry[kRectTransformKey] = write_fields(transform.type(), static_cast<const Component*>(&transform), context);
  }
  Json components = Json::array();
  for (const auto& component : object.components()) {
    // Destroyed components can still be in the list and must not appear in the dump.
    if (component.get() == &transform || component->is_destroyed()) continue;
    Json item{{"type", TypeRegistry::instance().authored_name(component->type())},
              {"id", context.id_of(component->life_token().get())}};
    if (!component->enabled()) item["enabled"] = false;
    Json fields = write_fields(component->type(), static_cast<const Component*>(component.get()), context);
    if (!fields.empty()) item["fields"] = std::move(fields);
    components.push_back(std::move(item));
  }
  if (!components.empty()) entry["components"] = std::move(components);
  Json children = Json::array();
  for (const Transform* child : transform.children()) children.push_back(write_entry(child->object(), context));
  if (!children.empty()) entry["children"] = std::move(children);
  return entry;
}

// Every entry was written with its id; keep only those that references used.
void strip_unused_ids(Json& entry, const WriteContext& context) {
  // Safe to decide only once every root has been written, because a later entry may hold the
  // reference that uses this id.
  if (!context.is_used(entry["id"].get<std::string>())) entry.erase("id");
  if (auto components = entry.find("components"); components != entry.end()) {
    for (Json& item : *components) {
      if (!context.is_used(item["id"].get<std::string>())) item.erase("id");
    }
  }
  if (auto children = entry.find("children"); children != entry.end()) {
    for (Json& child : *children) strip_unused_ids(child, context);
  }
}

Json dump_roots(std::span<const SceneObject* const> roots) {
  WriteContext context;
  // All roots get their ids before the first entry is written, so a field in the first root can
  // refer to an object in the last.
  for (const SceneObject* root : roots) assign_ids(*root, context);
  Json entries = Json::array();
  for (const SceneObject* root : roots) entries.push_back(write_entry(*root, context));
  for (Json& entry : entries) strip_unused_ids(entry, context);
  return entries;
}

}  // namespace

Json dump_object(const SceneObject& root) {
  const SceneObject* const roots[] = {&root};
  return dump_roots(roots)[0];
}

Json dump_template(const SceneObject& root) { return Json{{"format", 1}, {"root", dump_object(root)}}; }

Json dump_scene(const Scene& scene) {
  std::vector<const SceneObject*> roots;
  for (const auto& root : scene.root_objects()) {
    // Handles that give no object are skipped; a scene without live roots is written with an empty
    // "roots" array.
    if (const SceneObject* object = root.get()) roots.push_back(object);
  }
  return Json{{"format", 1}, {"roots", dump_roots(roots)}};
}

}  // namespace engine
