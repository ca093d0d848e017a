/*
 * Chooses a loader by the end of a file's name and turns the file's bytes into an asset.
 * find_asset_kind() scans kKinds in order and the first match wins; strip_kind_suffix() uses the
 * same lookup to get the bare name. Entries with a null loader claim their suffix without offering
 * a way to load it. The sprite and font loaders return null on input they reject.
 */
#include "engine/resources/asset_kinds.hpp"

#include <array>

#include "engine/assets/audio_decoder.hpp"
#include "engine/assets/png_codec.hpp"
#include "engine/assets/text_asset.hpp"
#include "engine/io/file_system.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/resources/font_asset.hpp"
#include "engine/resources/sprite_asset.hpp"
#include "engine/resources/sprite_import.hpp"
#include "engine/resources/text_asset.hpp"

namespace engine {

namespace {

std::shared_ptr<Asset> load_text(const AssetFile& file, std::string*) {
  return std::make_shared<TextAsset>(decode_text_asset(file.bytes), file.bytes);
}

SpriteData slice_of(const SpriteData& whole, const SpriteImportSettings::Slice& slice) {
  // Starting from a copy carries over pixels_per_unit and everything else the slice does not set
  // itself.
  SpriteData data = whole;
  data.name = slice.name;
  data.rect = slice.rect;
  data.pivot = slice.pivot;
  return data;
}

std::shared_ptr<Asset> load_sprite(const AssetFile& file, std::string* error) {
  SpriteImportSettings settings;
  const std::string sidecar = file.path + ".import.json";
  // For "hero.png" the sidecar is "hero.png.import.json". A missing one means default settings,
  // but one that cannot be read or parsed fails the load instead of falling back.
  if (fs::file_exists(sidecar)) {
    auto text = fs::read_text(sidecar, error);
    auto parsed = text ? SpriteImportSettings::parse(*text, error) : std::nullopt;
    if (!parsed) return nullptr;
    settings = std::move(*parsed);
  }
  return decode_sprite(file, settings, error);
}

std::shared_ptr<Asset> load_audio(const AssetFile& file, std::string* error) {
  const AudioFormat format = detect_audio_format(file.path, file.bytes);
  return AudioClip::from_bytes(file.name, file.bytes, format, error);
}

// TrueType ("\0\1\0\0", "true") and OpenType ("OTTO") outlines.
std::shared_ptr<Asset> load_font(const AssetFile& file, std::string* error) {
  // The min keeps files shorter than four bytes from being read past their end.
  const std::string_view head(reinterpret_cast<const char*>(file.bytes.data()), std::min<std::size_t>(file.bytes.size(), 4));
  // The explicit length is needed because the literal starts with a zero byte and would otherwise
  // count as empty.
  if (head != std::string_view("\0\1\0\0", 4) && head != "true" && head != "OTTO") {
    if (error) *error = "not a TrueType or OpenType font";
    return nullptr;
  }
  return std::make_shared<FontAsset>(file.bytes);
}

// Longer suffixes first, so ".png.import.json" is not taken for ".json".
constexpr std::array kKinds{
    AssetKind{".png.import.json", nullptr}, AssetKind{".scene.json", nullptr},
    AssetKind{".prefab.json", nullptr},     AssetKind{".asset.json", nullptr},
    AssetKind{".txt", load_text},           AssetKind{".json", load_text},
    AssetKind{".xml", load_text},           AssetKind{".csv", load_text},
    AssetKind{".bytes", load_text},         AssetKind{".html", load_text},
    AssetKind{".htm", load_text},           AssetKind{".yaml", load_text},
    AssetKind{".png", load_sprite},         AssetKind{".wav", load_audio},
    AssetKind{".ogg", load_audio},          AssetKind{".ttf", load_font},
};

}  // namespace

std::shared_ptr<SpriteAsset> decode_sprite(const AssetFile& file, const SpriteImportSettings& settings,
                                           std::string* error) {
  auto image = decode_png(file.bytes, error);
  if (!image) return nullptr;
  SpriteData whole = SpriteData::whole_image(file.name, std::make_shared<CpuImage>(std::move(*image)));
  // Set before the slices are cut, since each slice copies its scale from `whole`.
  whole.pixels_per_unit = settings.pixels_per_unit;
  whole.pivot = settings.pivot;
  auto sprite = std::make_shared<SpriteAsset>(whole);
  for (const auto& slice : settings.slices) {
    auto part = std::make_shared<SpriteAsset>(slice_of(whole, slice));
    part->set_name(slice.name);
    sprite->add_slice(std::move(part));
  }
  return sprite;
}

const AssetKind* find_asset_kind(std::string_view file_name) {
  for (const AssetKind& kind : kKinds) {
    // The strict size test means a file named just ".txt" has no kind, so stripping never leaves
    // an empty name. Matching is case-sensitive. The returned pointer refers to the static table
    // and stays valid.
    if (file_name.size() > kind.suffix.size() && file_name.ends_with(kind.suffix)) return &kind;
  }
  return nullptr;
}

// "level.scene.json" becomes "level", and a name without a known suffix comes back whole. The
// result views the caller's characters, so it must not outlive them.
std::string_view strip_kind_suffix(std::string_view file_name) {
  const AssetKind* kind = find_asset_kind(file_name);
  return kind ? file_name.substr(0, file_name.size() - kind->suffix.size()) : file_name;
}

}  // namespace engine
