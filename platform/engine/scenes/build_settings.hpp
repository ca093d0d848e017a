#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The ordered list of scenes the game can load, the project's sorting layers
// after "Default" and its object layers by index (assets/BuildSettings.json):
//   {"scenes": [{"name": "InitScene", "file": "Scenes/InitScene.scene.json"}],
//    "sorting_layers": ["layer0", "interface"],
//    "layers": {"4": "Water", "5": "UI"}}
// Files are relative to the asset root. Name lookups ignore ASCII case.
class BuildSettings {
 public:
  struct Entry {
    std::string name;
    std::string file;
  };
  // Object layers by index, as EngineConfig::layer_names takes them.
  using LayerNames = std::vector<std::pair<int, std::string>>;

  // Nothing (and the reason in `error`) when the file is missing or malformed.
  static std::optional<BuildSettings> read(const std::string& path, std::string* error);
  static std::optional<BuildSettings> parse(std::string_view json, std::string* error);

  explicit BuildSettings(std::vector<Entry> entries = {}, std::vector<std::string> sorting_layers = {},
                         LayerNames layers = {})
      : entries_(std::move(entries)), sorting_layers_(std::move(sorting_layers)), layers_(std::move(layers)) {}

  int count() const { return static_cast<int>(entries_.size()); }
  // Empty for an index outside the list.
  std::string name_at(int index) const;
  const Entry& entry(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
  // -1 when no entry has that name.
  int index_of(std::string_view name) const;
  bool can_load(std::string_view name) const { return index_of(name) >= 0; }
  // In drawing order, "Default" not included.
  const std::vector<std::string>& sorting_layers() const { return sorting_layers_; }
  // In ascending index; 0 "Default" is the engine's own and not listed.
  const LayerNames& layers() const { return layers_; }

 private:
  std::vector<Entry> entries_;
  std::vector<std::string> sorting_layers_;
  LayerNames layers_;
};

// The object layers of `<asset root>/BuildSettings.json` (an empty root: the
// resources' default one), for an engine's configuration before the engine
// exists; none when the file cannot be read (the scene manager reports that).
BuildSettings::LayerNames read_build_layers(const std::string& asset_root);

}  // namespace engine
