#include "skeleton/skeleton_module.hpp"

#include "engine/core/contribution_table.hpp"
#include "engine/data/json_asset_loader.hpp"
#include "skeleton/skeleton_data.hpp"

namespace engine::skeleton {

void register_skeleton_module() {
  ContributionTable<AssetLoader>::instance().add(json_asset_loader(
      ".skeleton.json", "Skeleton",
      [](std::string_view json, const std::string&, AssetResolver& resolver) { return SkeletonData::parse(json, resolver); }));
}

}  // namespace engine::skeleton
