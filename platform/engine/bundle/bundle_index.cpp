/*
 * Translates the bundle index between JSON and BundleEntry records, and defines how bundle names
 * are checked and compared. Parsing goes from the root fields to each entry in turn, through small
 * typed field readers that give nothing for a missing or wrongly typed value, and it stops at the
 * first fault. The kTypes table drives both directions: it maps type names to enum values and
 * lists the codecs each type accepts. Error text is built in layers, the inner function giving the
 * reason and its caller adding the entry's name or number.
 */
#include "engine/bundle/bundle_index.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "engine/text/utf8.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

// One row of the type table: the enum value, its name in the JSON and the codecs it accepts.
struct TypeInfo {
  BundleAssetType type;
  std::string_view name;
  std::array<std::string_view, 2> codecs;  // empty: any authored suffix
};

// The empty strings only pad the array to two; is_codec_of() refuses an empty codec before it
// searches, so the padding cannot match.
constexpr std::array kTypes{
    TypeInfo{BundleAssetType::Clip, "clip", {"ogg", "wav"}},
    TypeInfo{BundleAssetType::Sprite, "sprite", {"png", ""}},
    TypeInfo{BundleAssetType::Text, "text", {"utf8", ""}},
    TypeInfo{BundleAssetType::Manifest, "manifest", {"json", ""}},
    TypeInfo{BundleAssetType::Authored, "authored", {"", ""}},
};

// The search result is dereferenced without a test for the end, so a new BundleAssetType needs its
// row in kTypes.
const TypeInfo& info_of(BundleAssetType type) {
  return *std::find_if(kTypes.begin(), kTypes.end(), [&](const TypeInfo& info) { return info.type == type; });
}

// Authored suffixes: "asset.json", lower-case letters, digits and dots.
bool is_authored_codec(std::string_view codec) {
  // "asset.json" passes, while ".json" fails for its leading dot and "Asset.json" for its capital
  // letter.
  return !codec.empty() && codec.size() <= 32 && codec.front() != '.' &&
         std::all_of(codec.begin(), codec.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'; });
}

bool is_codec_of(const TypeInfo& info, std::string_view codec) {
  if (info.type == BundleAssetType::Authored) return is_authored_codec(codec);
  return !codec.empty() && std::find(info.codecs.begin(), info.codecs.end(), codec) != info.codecs.end();
}

const std::string* string_field(const Json& object, const char* key) {
  const auto found = object.find(key);
  // The pointer leads into the JSON value itself, so it is valid only while that object lives
  // unchanged.
  return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}

std::optional<std::uint64_t> unsigned_field(const Json& object, const char* key) {
  const auto found = object.find(key);
  // The JSON library stores -1 as a signed integer and 1.0 as a float, so both are refused here
  // instead of being converted.
  if (found == object.end() || !found->is_number_unsigned()) return std::nullopt;
  return found->get<std::uint64_t>();
}

std::optional<double> number_field(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number()) return std::nullopt;
  const double value = found->get<double>();
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Reads the sprite fields; false with the reason on a bad value.
bool read_sprite_fields(const Json& object, BundleEntry& entry, std::string& error) {
  const auto ppu = number_field(object, "ppu");
  if (!ppu || *ppu <= 0 || *ppu > kMaxBundleSpritePixelsPerUnit) {
    error = "ppu missing or outside (0, 10000]";
    return false;
  }
  const auto pivot = object.find("pivot");
  if (pivot == object.end() || !pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() ||
      !(*pivot)[1].is_number()) {
    error = "pivot is not two numbers";
    return false;
  }
  const Vector2 value{(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
  // Finiteness is tested after the conversion to float, because a number such as 1e39 is a finite
  // double but lies past float's range.
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
    error = "pivot is not finite";
    return false;
  }
  entry.pixels_per_unit = static_cast<float>(*ppu);
  entry.pivot = value;
  return true;
}

const TypeInfo* info_named(std::string_view name) {
  for (const TypeInfo& info : kTypes) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

// One entry of "assets"; false with the reason (without the entry's number).
bool read_entry(const Json& object, std::uint64_t file_size, std::uint64_t blobs_begin, BundleEntry& entry,
                std::string& error) {
  if (!object.is_object()) {
    error = "is not an object";
    return false;
  }
  const std::string* name = string_field(object, "name");
  const std::string* type = string_field(object, "type");
  const std::string* codec = string_field(object, "codec");
  const auto offset = unsigned_field(object, "offset");
  const auto size = unsigned_field(object, "size");
  const TypeInfo* kind = type ? info_named(*type) : nullptr;
  // The name is tested first, since the messages of the later branches quote it.
  if (!name || !is_valid_bundle_name(*name)) {
    error = "has a missing or invalid name";
  } else if (!kind) {
    error = fmt::format("\"{}\" has a missing or unknown type", *name);
  } else if (!codec || !is_codec_of(*kind, *codec)) {
    error = fmt::format("\"{}\" has a missing or unknown codec", *name);
  } else if (!offset || !size) {
    error = fmt::format("\"{}\" has no unsigned integer offset and size", *name);
  } else if (*size > file_size || *offset > file_size - *size || *offset < blobs_begin) {
    // The size is compared with the file first, so that file_size - size cannot wrap, and no sum
    // of offset and size is formed that could overflow. In a file of 1000 bytes whose blobs begin
    // at 200, a blob of 300 bytes may start anywhere from 200 to 700.
    error = fmt::format("\"{}\" spans bytes {}+{} outside the blobs of a {}-byte file", *name, *offset, *size,
                        file_size);
  } else {
    entry = {.name = *name, .type = kind->type, .codec = *codec, .offset = *offset, .size = *size};
    // Other types are finished here and keep the default ppu and pivot; a sprite must also pass
    // its own fields.
    if (kind->type != BundleAssetType::Sprite || read_sprite_fields(object, entry, error)) return true;
    error = fmt::format("\"{}\": {}", *name, error);
  }
  return false;
}

}  // namespace

std::string_view bundle_asset_type_name(BundleAssetType type) { return info_of(type).name; }

std::optional<BundleAssetType> parse_bundle_asset_type(std::string_view name) {
  const TypeInfo* info = info_named(name);
  return info ? std::optional(info->type) : std::nullopt;
}

std::string bundle_lookup_key(std::string_view name) {
  std::string key(name);
  // Only A to Z change, independent of the locale, so the bytes of multi-byte UTF-8 characters
  // stay intact.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return key;
}

bool is_valid_bundle_name(std::string_view name) {
  // The limit counts bytes and not characters, so a name with accented letters reaches it sooner.
  if (name.empty() || name.size() > kMaxBundleNameBytes || !text::is_valid_utf8(name)) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f || c == '/' || c == '\\';
  });
}

std::string BundleIndex::to_json() const {
  Json assets_json = Json::array();
  for (const BundleEntry& entry : assets) {
    Json item = {{"name", entry.name},
                 {"type", bundle_asset_type_name(entry.type)},
                 {"codec", entry.codec},
                 {"offset", entry.offset},
                 {"size", entry.size}};
    if (entry.type == BundleAssetType::Sprite) {
      item["ppu"] = entry.pixels_per_unit;
      item["pivot"] = {entry.pivot.x, entry.pivot.y};
    }
    assets_json.push_back(std::move(item));
  }
  const Json index = {{"format", 1}, {"name", name}, {"assets", std::move(assets_json)}};
  // dump() throws on strings that are not valid UTF-8, so the names must already satisfy
  // is_valid_bundle_name().
  return index.dump();
}

std::optional<BundleIndex> BundleIndex::parse(std::string_view json, std::uint64_t file_size,
                                              std::uint64_t blobs_begin, std::string& error) {
  // Malformed text yields a discarded value instead of an exception. The name pointer and the
  // assets iterator below point into root, which must outlive them.
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    error = "index is not a JSON object";
    return std::nullopt;
  }
  const auto format = unsigned_field(root, "format");
  const std::string* name = string_field(root, "name");
  const auto assets = root.find("assets");
  // An absent or non-integer format is an empty optional, which also compares unequal to 1.
  if (format != 1u) {
    error = "index format is not 1";
    return std::nullopt;
  }
  if (!name || !is_valid_bundle_name(*name)) {
    error = "index has a missing or invalid bundle name";
    return std::nullopt;
  }
  if (assets == root.end() || !assets->is_array() || assets->size() > kMaxBundleAssets) {
    error = fmt::format("index assets are not an array of at most {} entries", kMaxBundleAssets);
    return std::nullopt;
  }
  // The entries are allocated only after the count has passed its limit.
  BundleIndex index{.name = *name, .assets = std::vector<BundleEntry>(assets->size())};
  std::set<std::pair<BundleAssetType, std::string>> seen;
  for (std::size_t i = 0; i < assets->size(); ++i) {
    BundleEntry& entry = index.assets[i];
    if (!read_entry((*assets)[i], file_size, blobs_begin, entry, error)) {
      error = fmt::format("asset {} {}", i, error);
      return std::nullopt;
    }
    // Two clips named "Door" and "door" share a key and are rejected, while a clip and a text with
    // the same name may coexist. This keeps a lookup by name and type unambiguous.
    if (!seen.emplace(entry.type, bundle_lookup_key(entry.name)).second) {
      error = fmt::format("asset {} \"{}\" is a duplicate {}", i, entry.name, bundle_asset_type_name(entry.type));
      return std::nullopt;
    }
  }
  return index;
}

}  // namespace engine
