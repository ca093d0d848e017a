#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.hpp"

namespace engine {

// Makes an asset from a file's bytes. `resource_path` is the path without the
// suffix ("Prefabs/Finger"); references inside the file resolve through the
// resolver. Null (and an error logged) when the bytes are unusable.
struct AssetLoader {
  std::string suffix;  // ".prefab.json", ".asset.json", ...
  std::function<std::shared_ptr<Asset>(std::span<const std::uint8_t> bytes, const std::string& resource_path,
                                       AssetResolver& resolver, Engine& engine)>
      load;
};

// The loaders the resources layer consults, by file suffix. Owned by whoever
// owns the resources (one per engine); modules add their kinds at start-up.
class AssetLoaderTable {
 public:
  // A later loader with the same suffix replaces the earlier one.
  void add(AssetLoader loader);
  // The loader with the longest suffix that ends `file_name`; null when none.
  const AssetLoader* find_by_suffix(std::string_view file_name) const;
  std::span<const AssetLoader> loaders() const { return loaders_; }

 private:
  std::vector<AssetLoader> loaders_;
};

// Adds the authored kinds: templates (".prefab.json") and data assets (".asset.json").
void add_authored_asset_loaders(AssetLoaderTable& table);

}  // namespace engine
