#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.hpp"

namespace engine {

class SpriteAsset;
struct SpriteImportSettings;

// One file on its way to becoming an asset.
struct AssetFile {
  std::string path;  // on disk
  std::string name;  // file name without its kind's suffix
  std::vector<std::uint8_t> bytes;
};

// A kind of file by its suffix. Kinds without `load` are known files that are
// not loaded here (scenes, import sidecars, and the authored kinds that the
// data layer's loaders read).
struct AssetKind {
  std::string_view suffix;
  // Nothing (and the reason in `error`) for a malformed file.
  std::shared_ptr<Asset> (*load)(const AssetFile& file, std::string* error);
};

// A PNG file's sprite with the given import settings (the ".png" kind reads
// them from the file's sidecar); null, with the reason, when it does not decode.
std::shared_ptr<SpriteAsset> decode_sprite(const AssetFile& file, const SpriteImportSettings& settings,
                                           std::string* error);

// The kind of a file name by its longest known suffix; null for other files.
const AssetKind* find_asset_kind(std::string_view file_name);
// The file name without the suffix of its kind ("Settings.asset.json" gives
// "Settings"); the whole name for files of no kind.
std::string_view strip_kind_suffix(std::string_view file_name);

}  // namespace engine
