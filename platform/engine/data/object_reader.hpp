#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class ReadContext;
class SceneObject;
class Transform;

// Builds the detached tree of one object entry (or template instance entry)
// of an authored file, under `parent` (a detached object) or as a detached
// root. Null when the entry is unusable (one warning). References resolve
// later, through the context.
SceneObject* read_object_entry(const nlohmann::json& entry, Transform* parent, ReadContext& context);

// An entry's "rect_transform": {fields} block makes the object's transform
// the registered transform type of this name and reads the block as its
// fields (after the "transform" block); the writer emits it for such objects.
inline constexpr char kRectTransformType[] = "RectTransform";
inline constexpr char kRectTransformKey[] = "rect_transform";
// Deeper object entries are skipped with a warning: a hostile file cannot
// exhaust the stack, and no authored tree comes near it.
inline constexpr int kMaxObjectDepth = 128;

// The "format": 1 check of a scene or template file; warns on anything else.
void check_format(const nlohmann::json& document, ReadContext& context);

}  // namespace engine
