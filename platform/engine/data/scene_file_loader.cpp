/*
 * Turns scene JSON into live objects in two stages. Roots are first built detached while their
 * references are only queued in the ReadContext; then the references are resolved, the roots are
 * placed in the scene and, unless activation is held, activated as one batch. The file entry point
 * reads and parses the text, then hands over to the document entry point.
 */
#include "engine/data/scene_file_loader.hpp"

#include <fmt/format.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/data/authored_json.hpp"
#include "engine/data/field_context.hpp"
#include "engine/data/object_reader.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine {

bool SceneFileLoader::populate(Engine& engine, const Scene& scene, const std::string& file_path) {
  std::string error;
  const auto text = fs::read_text(file_path, &error);
  if (!text) {
    log_error(fmt::format("{}: cannot read the scene file: {}", file_path, error));
    return false;
  }
  const auto document = parse_authored_json(*text, file_path);
  return document && populate_scene(*document, file_path, engine, scene, *resolver_);
}

bool populate_scene(const nlohmann::json& document, const std::string& file_label, Engine& engine,
                    const Scene& scene, AssetResolver& resolver) {
  // A document that is not an object takes the end() branch, so a wrong top-level type and a
  // missing key fail in the same check, before anything is built.
  const auto roots = document.is_object() ? document.find("roots") : document.end();
  if (roots == document.end() || !roots->is_array()) {
    log_error(fmt::format("{}: a scene file needs \"roots\": [...]", file_label));
    return false;
  }
  ReadContext context(file_label, resolver, engine);
  check_format(document, context);
  std::vector<SceneObject*> built;
  for (const auto& entry : *roots) {
    // An entry that yields null is skipped and the remaining roots still load.
    if (SceneObject* root = read_object_entry(entry, nullptr, context)) built.push_back(root);
  }
  // Must follow the loop, because a reference in one root may name an id in a later root.
  context.resolve_references();
  for (SceneObject* root : built) engine.place_detached(*root, scene, nullptr);
  // Under the scene manager the callbacks wait for its batch, which runs with
  // activation released, so objects made by those callbacks wake at once.
  if (!engine.activation_held()) engine.lifecycle().activate(built);
  return true;
}

}  // namespace engine
