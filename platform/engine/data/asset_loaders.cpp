/*
 * Keeps one loader per suffix and picks the most specific one for a file name.
 */
#include "engine/data/asset_loaders.hpp"

#include <algorithm>

namespace engine {

void AssetLoaderTable::add(AssetLoader loader) {
  const auto same = std::find_if(loaders_.begin(), loaders_.end(),
                                 [&](const AssetLoader& existing) { return existing.suffix == loader.suffix; });
  if (same != loaders_.end()) {
    *same = std::move(loader);
  } else {
    loaders_.push_back(std::move(loader));
  }
}

const AssetLoader* AssetLoaderTable::find_by_suffix(std::string_view file_name) const {
  const AssetLoader* best = nullptr;
  for (const auto& loader : loaders_) {
    if (!file_name.ends_with(loader.suffix)) continue;
    // For "a.prefab.json", ".prefab.json" wins over ".json" whatever the order of adding. Equal
    // lengths cannot both match, since suffixes are unique.
    if (!best || loader.suffix.size() > best->suffix.size()) best = &loader;
  }
  return best;
}

}  // namespace engine
