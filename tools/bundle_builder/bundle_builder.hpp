#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/bundle_index.hpp"
#include "engine/math/vector2.hpp"

// Builds the game's content bundles and the manifest bundle that lists them.
namespace bundle_builder {

// One asset: a file (relative to the plan's folder) and how it is stored.
// The type follows the suffix unless given: .wav/.ogg clips, .png sprites,
// .asset.json/.prefab.json authored data, anything else text. The name
// defaults to the file name without its kind's suffix.
struct AssetPlan {
  std::string file;
  std::string name;
  std::optional<engine::BundleAssetType> type;
  float pixels_per_unit = 100;
  engine::Vector2 pivot{0.5f, 0.5f};
};

struct BundlePlan {
  std::string name;
  std::vector<AssetPlan> assets;
};

// The plan file:
//   {"manifest": "StandaloneLinux",
//    "bundles": [{"name": "english.locale",
//                 "assets": [{"file": "sounds/qz-1.ogg"},
//                            {"file": "flags/de.png", "name": "flag_de", "ppu": 100, "pivot": [0.5, 0.5]},
//                            {"file": "about.txt", "type": "text"}]}]}
struct BuildPlan {
  std::string manifest_name;
  std::vector<BundlePlan> bundles;
};

// Nothing, with the reason, for a plan of another shape.
std::optional<BuildPlan> parse_build_plan(std::string_view json, std::string* error);

// A built file: its name (the bundle's) and bytes.
struct BuiltFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Every bundle of the plan in order, then the manifest bundle holding the
// XXH128 of each bundle file. The same inputs give the same bytes. Nothing,
// with the reason, when a file cannot be read or a bundle refuses an asset.
std::optional<std::vector<BuiltFile>> build(const BuildPlan& plan, const std::string& plan_folder,
                                            std::string* error);
// Writes each file into the folder (created when missing).
bool write_files(const std::vector<BuiltFile>& files, const std::string& folder, std::string* error);

// One line per asset: "<type> <codec> <size> <name>", after a line with the
// bundle's name; nothing, with the reason, for a file that fails its checks.
std::optional<std::string> list(const std::string& path, std::string* error);
// The file's checks; for a bundle with a manifest also that every bundle it
// lists lies next to it with the listed hash. False with the reason.
bool verify(const std::string& path, std::string* error);

}  // namespace bundle_builder
