/*
 * Looks up registered types by module name; the single-type lookup searches the module's list from
 * TryGetTypes.
 */
#include "service/core/settings/used_assemblies.hpp"

#include <algorithm>

#include "engine/core/type_registry.hpp"

namespace KWO {

std::vector<const engine::TypeInfo*> UsedAssemblies::TryGetTypes(std::string_view assembly_name) {
  return engine::TypeRegistry::instance().by_module(assembly_name);
}

const engine::TypeInfo* UsedAssemblies::TryGetType(std::string_view assembly_name,
                                                   std::string_view type_name) {
  const std::vector<const engine::TypeInfo*> types = TryGetTypes(assembly_name);
  // Either form of the name matches, and the first match in registration order wins when several
  // types share a short name.
  const auto found = std::ranges::find_if(types, [type_name](const engine::TypeInfo* type) {
    return type->full_name == type_name || type->short_name == type_name;
  });
  return found == types.end() ? nullptr : *found;
}

}  // namespace KWO
