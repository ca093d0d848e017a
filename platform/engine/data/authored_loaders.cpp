#include "engine/data/asset_loaders.hpp"

namespace engine {

void add_authored_asset_loaders(AssetLoaderTable& /*table*/) {}

}  // namespace engine
