#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/asset.hpp"
#include "engine/data/asset_loaders.hpp"
#include "engine/data/code_templates.hpp"
#include "engine/resources/font_asset.hpp"

namespace engine {

// The asset folder's loader and cache, owned by the Engine. Every file loads
// once and its asset is shared for the application's lifetime.
//  - Paths are "/"-separated, case-sensitive and without suffix;
//    load/load_all look under "<asset root>/Resources/".
//  - A missing path or an asset of another type gives nothing silently; a
//    file that cannot be read or decoded gives nothing and logs one error.
//  - A path without a file falls back to the templates made in code.
//  - A second, generated root (the build's placeholder art) is searched after
//    the asset root as if its files were there; the asset root's file wins
//    when both have one.
// Main thread only.
class Resources final : public AssetResolver {
 public:
  // An empty root means "assets" next to the executable, else the source tree's;
  // an empty generated root means none.
  Resources(Engine& engine, std::string asset_root, std::string generated_root = {});
  // "assets" next to the executable when that folder exists, else the source tree's.
  static std::string default_asset_root();

  const std::string& asset_root() const { return root_; }
  const std::string& generated_root() const { return generated_root_; }
  // Loaders of the kinds other modules add (templates, data assets, ...);
  // they take precedence over the built-in kinds.
  AssetLoaderTable& loaders() { return loaders_; }
  // Templates built in code, found by load when no file has their path.
  CodeTemplates& code_templates() { return code_templates_; }

  // The first asset at the path ("Sounds/click"), of type T for the typed form.
  template <class T>
  std::shared_ptr<T> load(std::string_view path);
  std::shared_ptr<Asset> load(std::string_view path);
  // The assets of type T directly in the folder (not its subfolders), by file
  // name in ordinal order; a trailing "/" is optional.
  template <class T>
  std::vector<std::shared_ptr<T>> load_all(std::string_view folder);

  // "Arial.ttf" and "LegacyRuntime.ttf" give the shipped font (its bold face
  // when asked); other names nothing.
  std::shared_ptr<FontAsset> builtin_font(std::string_view name, bool bold = false);

  // Asset references of authored data: a path under the asset root, with
  // "#slice" for a sprite's slice; the asset's exact type must match. A path
  // that could leave the roots (absolute, or with a "." or ".." part) finds nothing.
  std::shared_ptr<Asset> resolve(std::string_view path, std::type_index type) override;

  // One file by its path under the asset root ("Resources/Sounds/click.wav");
  // nothing for files that are not assets.
  std::shared_ptr<Asset> load_file(std::string_view relative_path);
  // Whether a file of that name is an asset this loader reads.
  bool is_loadable(std::string_view file_name) const;

 private:
  std::shared_ptr<Asset> read_asset(std::string_view relative_path);
  std::shared_ptr<Asset> code_template(std::string_view path);
  // The file name without the suffix of its kind.
  std::string_view stem_of(std::string_view file_name) const;
  std::string asset_path_of(std::string_view relative_path) const;
  std::vector<std::shared_ptr<Asset>> assets_at(std::string_view asset_path);
  std::vector<std::shared_ptr<Asset>> assets_in(std::string_view folder);
  const std::vector<std::string>& files_in(const std::string& folder);
  // The file on disk: under the asset root when it is there, else the generated root.
  std::string disk_path_of(std::string_view relative_path) const;

  Engine& engine_;
  std::string root_;
  std::string generated_root_;
  AssetLoaderTable loaders_;
  CodeTemplates code_templates_;
  // By file path under the root; null for a file that failed to load.
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache_;
  std::map<std::string, std::vector<std::string>, std::less<>> listings_;
};

template <class T>
std::shared_ptr<T> Resources::load(std::string_view path) {
  for (auto& asset : assets_at("Resources/" + std::string(path))) {
    if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
  }
  return std::dynamic_pointer_cast<T>(code_template(path));
}

template <class T>
std::vector<std::shared_ptr<T>> Resources::load_all(std::string_view folder) {
  std::vector<std::shared_ptr<T>> out;
  if (folder.ends_with('/')) folder.remove_suffix(1);
  for (auto& asset : assets_in("Resources/" + std::string(folder))) {
    if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
  }
  return out;
}

}  // namespace engine
