/*
 * Stores builders by resource path and turns each into a template the first time it is requested.
 * Later requests return the same shared template until its builder is replaced.
 */
#include "engine/data/code_templates.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/log/log.hpp"

namespace engine {

void CodeTemplates::add(std::string resource_path, Builder builder, const TypeInfo* root_transform) {
  // Replacing the whole entry also drops a template already built, so the next get runs the new
  // builder. Holders of the old template keep it alive.
  entries_[std::move(resource_path)] = Entry{std::move(builder), root_transform, nullptr};
}

bool CodeTemplates::contains(std::string_view resource_path) const { return entries_.contains(resource_path); }

std::shared_ptr<Template> CodeTemplates::get(std::string_view resource_path, Engine& engine) {
  const auto it = entries_.find(resource_path);
  if (it == entries_.end()) return nullptr;
  Entry& entry = it->second;
  if (!entry.built) {
    const std::string& path = it->first;
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    SceneObject& root = entry.root_transform ? engine.create_detached_object_with_transform(name, *entry.root_transform)
                                             : engine.create_detached_object(name);
    // The boundary covers the builder alone: the root is wrapped and cached afterwards, with
    // whatever the builder had added, and is not built again.
    guarded_call([&] { entry.builder(root); });
    entry.built = std::make_shared<Template>(root);
    entry.built->set_name(name);
    entry.built->set_path(path);
  }
  return entry.built;
}

bool CodeTemplates::check_no_file_conflicts(std::span<const std::string> file_resource_paths) const {
  bool ok = true;
  for (const auto& path : file_resource_paths) {
    if (!contains(path)) continue;
    log_error(fmt::format("The template '{}' is defined both by a file and in code.", path));
    ok = false;
  }
  return ok;
}

}  // namespace engine
