/*
 * Turns the raw bytes of one bundle entry into an asset, choosing the decoder by entry type. Clips
 * and texts go through the file kinds of the resources folder, sprites through a size check and
 * the sprite decoder, manifests through their own parser and authored data through the loader for
 * its codec. Failures in these paths come back as null with a reason in the error string, and a
 * decoded asset is given the entry's name last.
 */
#include "engine/bundle/bundle_asset_decoder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/assets/png_codec.hpp"
#include "engine/bundle/bundle_manifest.hpp"
#include "engine/core/engine.hpp"
#include "engine/resources/asset_kinds.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/sprite_asset.hpp"
#include "engine/resources/sprite_import.hpp"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The image size from the header, before any pixel is decoded.
bool check_png_size(std::span<const std::uint8_t> bytes, std::string& error) {
  // The length is tested first because the comparison reads eight bytes of the input.
  const bool png = bytes.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
  const std::optional<ImageSize> size = png ? read_image_size(bytes) : std::nullopt;
  if (!size) {
    error = "not a PNG file";
    return false;
  }
  // Zero and negative sides are ruled out before the cast to unsigned.
  const auto side_fits = [](int side) { return side > 0 && static_cast<std::uint32_t>(side) <= kMaxBundleSpriteSide; };
  if (!side_fits(size->width) || !side_fits(size->height)) {
    error = fmt::format("PNG of {} x {} pixels is outside 1..{}", size->width, size->height, kMaxBundleSpriteSide);
    return false;
  }
  return true;
}

// Through the resources' file kind of that suffix (the asset's own name may
// hold dots, so it does not make the path).
std::shared_ptr<Asset> decode_as_file(const BundleEntry& entry, std::string_view suffix,
                                      std::vector<std::uint8_t> bytes, std::string& error) {
  // For a clip named "theme.v2" the path is "blob.wav", so the kind is chosen by ".wav" and not by
  // ".v2".
  const AssetFile file{"blob" + std::string(suffix), entry.name, std::move(bytes)};
  // The lookup result is used at once, so a suffix passed to this function must belong to a known
  // file kind.
  return find_asset_kind(file.path)->load(file, &error);
}

std::shared_ptr<Asset> decode_sprite_entry(const BundleEntry& entry, std::vector<std::uint8_t> bytes,
                                           std::string& error) {
  // Runs before the full decode, so an oversized image is turned down without its pixels being
  // unpacked.
  if (!check_png_size(bytes, error)) return nullptr;
  SpriteImportSettings settings;
  settings.pixels_per_unit = entry.pixels_per_unit;
  settings.pivot = entry.pivot;
  return decode_sprite(AssetFile{{}, entry.name, std::move(bytes)}, settings, &error);
}

std::shared_ptr<Asset> decode_authored(Engine& engine, std::string_view bundle_name, const BundleEntry& entry,
                                       std::span<const std::uint8_t> bytes, std::string& error) {
  Resources& resources = engine.resources();
  const std::string suffix = "." + entry.codec;
  const AssetLoader* loader = resources.loaders().find_by_suffix(suffix);
  // The whole suffix has to match: for a codec "a.b", a loader registered for ".b" is refused.
  if (loader == nullptr || loader->suffix != suffix) {
    error = fmt::format("no loader for \"{}\"", suffix);
    return nullptr;
  }
  // The loaders are written for the game's own files; a hostile blob must not
  // get past this point as an exception.
  try {
    // The loader sees a combined name such as "bundle/entry", which tells its messages apart from
    // those for other bundles.
    auto asset = loader->load(bytes, fmt::format("{}/{}", bundle_name, entry.name), resources, engine);
    if (!asset) error = "the authored data did not load";
    return asset;
  } catch (const std::exception& failure) {
    error = failure.what();
    return nullptr;
  }
}

std::shared_ptr<Asset> decode_by_type(Engine& engine, std::string_view bundle_name, const BundleEntry& entry,
                                      std::vector<std::uint8_t> bytes, std::string& error) {
  switch (entry.type) {
    case BundleAssetType::Clip:
      // A codec other than "ogg" is read as WAV.
      return decode_as_file(entry, entry.codec == "ogg" ? ".ogg" : ".wav", std::move(bytes), error);
    case BundleAssetType::Text:
      return decode_as_file(entry, ".txt", std::move(bytes), error);
    case BundleAssetType::Sprite:
      return decode_sprite_entry(entry, std::move(bytes), error);
    case BundleAssetType::Manifest:
      // The parser gets the characters with an explicit length, as the buffer has no terminating
      // zero of its own.
      return BundleManifest::parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error);
    case BundleAssetType::Authored:
      return decode_authored(engine, bundle_name, entry, bytes, error);
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Asset> decode_bundle_asset(Engine& engine, std::string_view bundle_name, const BundleEntry& entry,
                                           std::vector<std::uint8_t> bytes, std::string& error) {
  auto asset = decode_by_type(engine, bundle_name, entry, std::move(bytes), error);
  // Replaces whatever name the decoder set, so an authored asset ends up as "entry" and not
  // "bundle/entry".
  if (asset) asset->set_name(entry.name);
  return asset;
}

}  // namespace engine
