#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Scene;
class SceneObject;

// Dumps in the authored format, for tools and round trips: every described
// field is written; ids appear only on entries that something references;
// references to anything outside the dumped tree are written as null.
nlohmann::json dump_object(const SceneObject& root);
nlohmann::json dump_template(const SceneObject& root);  // {"format": 1, "root": {...}}
nlohmann::json dump_scene(const Scene& scene);           // {"format": 1, "roots": [...]}

}  // namespace engine
