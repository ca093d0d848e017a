#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/bundle_index.hpp"
#include "engine/data/asset.hpp"

namespace engine {

inline constexpr std::uint32_t kMaxBundleSpriteSide = 8192;

// Makes a bundle entry's asset from its blob with the decoders of the
// resources folder: clips and texts through their file kinds, sprites
// through decode_sprite (the PNG header's size checked against
// kMaxBundleSpriteSide first, ppu and pivot from the index), the manifest,
// and authored kinds through the engine's asset loader table (resolving
// references through the resources). The asset is named as the entry. Null,
// with the reason in `error`, when the blob does not decode.
std::shared_ptr<Asset> decode_bundle_asset(Engine& engine, std::string_view bundle_name, const BundleEntry& entry,
                                           std::vector<std::uint8_t> bytes, std::string& error);

}  // namespace engine
