#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/asset_loaders.hpp"

namespace engine {

// A loader for a JSON asset kind: `parse` reads the text and throws
// json_read::ReadError on bad content, which is logged as
// "<kind> '<resource path>': <item>: <problem>" and gives no asset.
using JsonAssetParser =
    std::function<std::shared_ptr<Asset>(std::string_view json, const std::string& resource_path, AssetResolver&)>;
AssetLoader json_asset_loader(std::string suffix, std::string kind, JsonAssetParser parse);

}  // namespace engine
