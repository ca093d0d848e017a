/*
 * Reads, writes and copies an instance through its type's registered fields, calling the matching
 * function of each Field. Reading is driven by the members of the JSON, the other two by the
 * registry's list. The void pointers carry no type, so the caller must pass an instance that fits
 * the TypeInfo.
 */
#include "engine/data/field_io.hpp"

#include <fmt/format.h>

#include "engine/data/field_context.hpp"
#include "engine/data/field_registry.hpp"

namespace engine {

void read_fields(const TypeInfo& type, void* self, const nlohmann::json& fields, ReadContext& context) {
  if (!fields.is_object()) {
    context.warn("\"fields\" is not a JSON object");
    return;
  }
  const FieldRegistry& registry = FieldRegistry::instance();
  for (const auto& [name, value] : fields.items()) {
    // Nested struct fields extend the outer field's location ("links[0].object").
    auto scope = context.field().empty() ? context.field_scope(name) : context.field_suffix_scope("." + name);
    const Field* field = registry.find(type, name);
    if (!field) {
      // The scope is already set, so the warning names the unknown member.
      context.warn("unknown field");
      continue;
    }
    field->read(self, value, context);
  }
}

nlohmann::json write_fields(const TypeInfo& type, const void* self, WriteContext& context) {
  // nlohmann::json sorts object keys, so the output is ordered by name, not by registration.
  nlohmann::json out = nlohmann::json::object();
  for (const Field* field : FieldRegistry::instance().fields_of(type)) out[field->name] = field->write(self, context);
  return out;
}

void copy_fields(const TypeInfo& type, const void* from, void* to, const CloneContext& context) {
  for (const Field* field : FieldRegistry::instance().fields_of(type)) field->copy(from, to, context);
}

}  // namespace engine
