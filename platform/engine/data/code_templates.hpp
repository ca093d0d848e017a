#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/template_asset.hpp"

namespace engine {

class Engine;
struct TypeInfo;

// Templates made in code, by resource path ("FadeScreen"). A builder fills a
// detached root (named after the path's last segment): components, field
// values, children made with create_object(name, &root.transform()). Built on
// first request, then cached and used like a template file. One per engine,
// owned next to the resources.
class CodeTemplates {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  // A later builder for the same path replaces the earlier one. The root's
  // transform is of `root_transform` when given (the UI's rect transform).
  void add(std::string resource_path, Builder builder, const TypeInfo* root_transform = nullptr);
  bool contains(std::string_view resource_path) const;
  // The built template; null when no builder has that path.
  std::shared_ptr<Template> get(std::string_view resource_path, Engine& engine);
  // Start-up check against the template files' resource paths: one error per
  // path that has both a file and a builder; false when there is any.
  bool check_no_file_conflicts(std::span<const std::string> file_resource_paths) const;

 private:
  struct Entry {
    Builder builder;
    const TypeInfo* root_transform = nullptr;
    std::shared_ptr<Template> built;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
