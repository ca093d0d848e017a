/*
 * Turns a JSON build plan into bundle files held in memory, writes them to a folder, and reads
 * finished bundles back to list or check them. Parsing checks the plan's shape and fills in names,
 * while types and codecs are settled later, when each asset's bytes are handed to a bundle writer.
 * The manifest bundle is built last because it needs the hash of each finished bundle. Failures
 * travel as an empty or false result, with the reason in the caller's error string.
 */
#include "bundle_builder/bundle_builder.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/bundle/bundle_file.hpp"
#include "engine/bundle/bundle_manifest.hpp"
#include "engine/bundle/bundle_writer.hpp"
#include "engine/core/errors.hpp"
#include "engine/io/file_system.hpp"
#include "engine/render/material_file.hpp"
#include "engine/resources/asset_kinds.hpp"

namespace bundle_builder {
namespace {

using Json = nlohmann::json;
using engine::BundleAssetType;

// Returns false so that bool functions can fail in one statement; those returning an optional call
// it and then return nullopt. A null error drops the reason.
bool fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

// The authored kinds the engine's loaders read from bundles.
constexpr std::array<std::string_view, 3> kAuthoredSuffixes{".asset.json", ".prefab.json",
                                                            engine::kMaterialFileSuffix};

bool is_authored(std::string_view kind) {
  return std::find(kAuthoredSuffixes.begin(), kAuthoredSuffixes.end(), kind) != kAuthoredSuffixes.end();
}

// The file's kind suffix: an authored one, else the resources' kind.
std::string_view kind_suffix(std::string_view file) {
  for (const std::string_view suffix : kAuthoredSuffixes) {
    // The strict size test keeps a file named just ".prefab.json" from matching, which would leave
    // it an empty default name.
    if (file.size() > suffix.size() && file.ends_with(suffix)) return suffix;
  }
  // The result views the argument's characters, so the caller's string must outlive it.
  return file.substr(engine::strip_kind_suffix(file).size());
}

std::string string_or(const Json& object, const char* key, std::string fallback) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

// Reads the optional fields of one asset; false with the reason.
bool read_asset(const Json& item, AssetPlan& asset, std::string* error) {
  // contains() comes first because operator[] on a const Json must not be given a missing key.
  if (!item.is_object() || !item.contains("file") || !item["file"].is_string()) {
    return fail(error, "an asset has no \"file\"");
  }
  asset.file = item["file"].get<std::string>();
  const std::string file = engine::fs::file_name(asset.file);
  // For "ui/menu.prefab.json" the file name has 16 characters and the suffix 12, which leaves
  // "menu". A "name" that is not a string is ignored, not refused.
  asset.name = string_or(item, "name", file.substr(0, file.size() - kind_suffix(file).size()));
  if (item.contains("type")) {
    // A value that is not a string ends as nullopt just like an unknown type name, so the one
    // check below refuses both.
    asset.type = item["type"].is_string() ? engine::parse_bundle_asset_type(item["type"].get<std::string>())
                                          : std::nullopt;
    if (!asset.type) return fail(error, fmt::format("{}: unknown type", asset.file));
  }
  if (item.contains("ppu")) {
    if (!item["ppu"].is_number()) return fail(error, fmt::format("{}: ppu is not a number", asset.file));
    asset.pixels_per_unit = item["ppu"].get<float>();
  }
  if (item.contains("pivot")) {
    const Json& pivot = item["pivot"];
    if (!pivot.is_array() || pivot.size() != 2 || !pivot[0].is_number() || !pivot[1].is_number()) {
      return fail(error, fmt::format("{}: pivot is not two numbers", asset.file));
    }
    asset.pivot = {pivot[0].get<float>(), pivot[1].get<float>()};
  }
  return true;
}

BundleAssetType type_of(std::string_view suffix, std::string_view kind) {
  if (suffix == ".wav" || suffix == ".ogg") return BundleAssetType::Clip;
  if (suffix == ".png") return BundleAssetType::Sprite;
  if (is_authored(kind)) return BundleAssetType::Authored;
  return BundleAssetType::Text;
}

std::string codec_of(BundleAssetType type, std::string_view suffix, std::string_view kind) {
  switch (type) {
    // Drops the leading dot, so ".ogg" gives "ogg". A plan can type a file without an extension as
    // a clip, and substr(1) on an empty view would throw.
    case BundleAssetType::Clip: return std::string(suffix.substr(suffix.empty() ? 0 : 1));
    case BundleAssetType::Sprite: return "png";
    case BundleAssetType::Text: return "utf8";
    case BundleAssetType::Manifest: return "json";
    case BundleAssetType::Authored: return std::string(kind.substr(kind.empty() ? 0 : 1));
  }
  return {};
}

// The entry for a planned asset: its type from the plan or the suffix.
engine::BundleEntry entry_for(const AssetPlan& asset) {
  const std::string file = engine::fs::file_name(asset.file);
  const std::string suffix = engine::fs::extension(file);
  const std::string_view kind = kind_suffix(file);
  // The plan's type wins over the suffix, and the codec follows the final type: a .png planned as
  // text is stored as "utf8".
  const BundleAssetType type = asset.type.value_or(type_of(suffix, kind));
  return {.name = asset.name, .type = type, .codec = codec_of(type, suffix, kind),
          .pixels_per_unit = asset.pixels_per_unit, .pivot = asset.pivot};
}

// Assets go in by plan order, and the first unreadable file abandons the bundle. An
// engine::ArgumentError raised here passes through to build(), which turns it into a reason.
std::optional<BuiltFile> build_one(const BundlePlan& bundle, const std::string& plan_folder, std::string* error) {
  engine::BundleWriter writer(bundle.name);
  for (const AssetPlan& asset : bundle.assets) {
    auto bytes = engine::fs::read_bytes(engine::fs::join(plan_folder, asset.file), error);
    if (!bytes) return std::nullopt;
    writer.add(entry_for(asset), std::move(*bytes));
  }
  return BuiltFile{bundle.name, writer.finish()};
}

}  // namespace

std::optional<BuildPlan> parse_build_plan(std::string_view json, std::string* error) {
  // Without exceptions, malformed JSON comes back as a discarded value, which the next test
  // refuses along with wrong shapes.
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object() || !root.contains("manifest") || !root["manifest"].is_string() ||
      !root.contains("bundles") || !root["bundles"].is_array()) {
    fail(error, "the plan is not {\"manifest\": name, \"bundles\": [...]}");
    return std::nullopt;
  }
  BuildPlan plan{.manifest_name = root["manifest"].get<std::string>(), .bundles = {}};
  for (const Json& item : root["bundles"]) {
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("assets") ||
        !item["assets"].is_array()) {
      fail(error, "a bundle is not {\"name\": name, \"assets\": [...]}");
      return std::nullopt;
    }
    // The reference stays valid because plan.bundles does not grow again until the next item.
    BundlePlan& bundle = plan.bundles.emplace_back(BundlePlan{item["name"].get<std::string>(), {}});
    for (const Json& asset : item["assets"]) {
      if (!read_asset(asset, bundle.assets.emplace_back(), error)) return std::nullopt;
    }
  }
  return plan;
}

std::optional<std::vector<BuiltFile>> build(const BuildPlan& plan, const std::string& plan_folder,
                                            std::string* error) {
  try {
    std::vector<BuiltFile> files;
    std::vector<engine::BundleManifest::Item> listed;
    for (const BundlePlan& bundle : plan.bundles) {
      auto file = build_one(bundle, plan_folder, error);
      if (!file) return std::nullopt;
      // The hash must be taken before the next line moves the file away.
      listed.push_back({file->name, engine::web::Hash128::of(file->bytes)});
      files.push_back(std::move(*file));
    }
    engine::BundleWriter manifest(plan.manifest_name);
    const std::string json = engine::BundleManifest(std::move(listed)).to_json();
    manifest.add(BundleAssetType::Manifest, std::string(engine::BundleManifest::kAssetName), "json",
                 {json.begin(), json.end()});
    // A successful result therefore holds one file more than the plan has bundles.
    files.push_back({plan.manifest_name, manifest.finish()});
    return files;
  } catch (const engine::ArgumentError& refused) {
    fail(error, refused.what());
    return std::nullopt;
  }
}

// Stops at the first failure and leaves the files already written in place.
bool write_files(const std::vector<BuiltFile>& files, const std::string& folder, std::string* error) {
  if (!engine::fs::create_folders(folder, error)) return false;
  for (const BuiltFile& file : files) {
    if (!engine::fs::write_bytes(engine::fs::join(folder, file.name), file.bytes, error)) return false;
  }
  return true;
}

std::optional<std::string> list(const std::string& path, std::string* error) {
  // open() needs a string to write to, while the caller's error may be null.
  std::string reason;
  const auto file = engine::BundleFile::open(path, reason);
  if (!file) {
    fail(error, reason);
    return std::nullopt;
  }
  std::string out = file->name() + "\n";
  for (const engine::BundleEntry& entry : file->entries()) {
    out += fmt::format("{} {} {} {}\n", engine::bundle_asset_type_name(entry.type), entry.codec, entry.size, entry.name);
  }
  return out;
}

bool verify(const std::string& path, std::string* error) {
  std::string reason;
  const auto file = engine::BundleFile::open(path, reason);
  if (!file) return fail(error, fmt::format("{}: {}", path, reason));
  const engine::BundleEntry* entry = file->find(engine::BundleManifest::kAssetName, BundleAssetType::Manifest);
  // An ordinary bundle ends here, which also ends the recursion below.
  if (entry == nullptr) return true;
  const auto bytes = file->read(*entry, reason);
  // A failed read leads to the same null as a failed parse, so one check reports either through
  // reason.
  const auto manifest =
      bytes ? engine::BundleManifest::parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, reason)
            : nullptr;
  if (!manifest) return fail(error, fmt::format("{}: {}", path, reason));
  const std::string folder = path.substr(0, path.size() - engine::fs::file_name(path).size());
  for (const auto& item : manifest->bundles()) {
    const auto listed = engine::fs::read_bytes(engine::fs::join(folder, item.name), &reason);
    if (!listed) return fail(error, reason);
    if (engine::web::Hash128::of(*listed) != item.hash) {
      return fail(error, fmt::format("{}: hash differs from the manifest's {}", item.name, item.hash.to_hex()));
    }
    // A matching hash only shows that the bytes are the listed ones; this opens the bundle for its
    // own checks and follows a manifest inside it.
    if (!verify(engine::fs::join(folder, item.name), error)) return false;
  }
  return true;
}

}  // namespace bundle_builder
