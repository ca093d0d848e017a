#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

inline constexpr std::size_t kMaxBundleAssets = 100'000;
inline constexpr std::size_t kMaxBundleNameBytes = 255;
inline constexpr float kMaxBundleSpritePixelsPerUnit = 10'000;

// What an entry holds, with its codecs:
//   clip: ogg, wav; sprite: png; text: utf8; manifest: json;
//   authored: the suffix of an authored kind without its first dot
//   ("asset.json", "prefab.json"), read by the engine's asset loader table.
enum class BundleAssetType { Clip, Sprite, Text, Manifest, Authored };

std::string_view bundle_asset_type_name(BundleAssetType type);
// The type of a name bundle_asset_type_name gives; nothing for others.
std::optional<BundleAssetType> parse_bundle_asset_type(std::string_view name);

struct BundleEntry {
  std::string name{};  // as authored
  BundleAssetType type = BundleAssetType::Text;
  std::string codec{};
  std::uint64_t offset = 0;  // from the start of the file
  std::uint64_t size = 0;
  // Sprites only.
  float pixels_per_unit = 100;
  Vector2 pivot{0.5f, 0.5f};
};

// The JSON index after the header:
//   {"format":1,"name":"english.locale","assets":[{"name":"qz-1","type":"clip",
//    "codec":"ogg","offset":4096,"size":51234}, {... "type":"sprite", ...,
//    "ppu":100,"pivot":[0.5,0.5]}, ...]}
struct BundleIndex {
  std::string name;
  std::vector<BundleEntry> assets;

  std::string to_json() const;
  // Checks everything a hostile file could get wrong: JSON shape and types,
  // the asset count, names (1-255 bytes of UTF-8, no control characters, "/"
  // or "\"), codecs, blob ranges inside the file and after the index
  // (`blobs_begin`), duplicate (type, ASCII-lower-case name) pairs, sprite
  // ppu in (0, 10000] and a finite pivot. Nothing, with the reason in
  // `error`, on the first fault.
  static std::optional<BundleIndex> parse(std::string_view json, std::uint64_t file_size, std::uint64_t blobs_begin,
                                          std::string& error);
};

// A name as bundles compare them: ASCII letters lower-cased.
std::string bundle_lookup_key(std::string_view name);
// Whether a bundle or asset name is acceptable (see BundleIndex::parse).
bool is_valid_bundle_name(std::string_view name);

}  // namespace engine
