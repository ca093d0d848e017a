#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class CloneContext;
class ReadContext;
class WriteContext;
struct TypeInfo;

// The described fields of `type` on `self` (see Field for what self is).
// Reading applies the members of a JSON object: an unknown name warns and is
// skipped, an absent one keeps its value.
void read_fields(const TypeInfo& type, void* self, const nlohmann::json& fields, ReadContext& context);
nlohmann::json write_fields(const TypeInfo& type, const void* self, WriteContext& context);
void copy_fields(const TypeInfo& type, const void* from, void* to, const CloneContext& context);

}  // namespace engine
