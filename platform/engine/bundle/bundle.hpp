#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/bundle/bundle_file.hpp"
#include "engine/data/asset.hpp"

namespace engine {

class AudioClip;
class BundleAssetsLoad;
class BundleLoad;
class BundleManifest;
class SpriteAsset;
class TextAsset;

// The entry type that holds assets of type T: clips, sprites, texts and the
// manifest by their own types, anything else among the authored kinds.
template <class T>
constexpr BundleAssetType bundle_asset_type_of() {
  if constexpr (std::is_same_v<T, AudioClip>) return BundleAssetType::Clip;
  else if constexpr (std::is_same_v<T, SpriteAsset>) return BundleAssetType::Sprite;
  else if constexpr (std::is_same_v<T, TextAsset>) return BundleAssetType::Text;
  else if constexpr (std::is_same_v<T, BundleManifest>) return BundleAssetType::Manifest;
  else return BundleAssetType::Authored;
}

// An open content bundle: a checked file whose assets are decoded on first
// request (with the same decoders as the resources folder) and then shared.
// Lookups ignore ASCII case; assets keep their authored names. Several
// bundles of the same name may be open at once. A blob that fails to decode
// gives a null asset (reason logged once); the bundle stays usable. Main
// thread only.
class Bundle : public std::enable_shared_from_this<Bundle> {
  struct Key {
    explicit Key() = default;
  };

 public:
  Bundle(Key, Engine& engine, std::unique_ptr<BundleFile> file);

  // Over a file that passed its checks.
  static std::shared_ptr<Bundle> open(Engine& engine, std::unique_ptr<BundleFile> file);
  // Null, with the reason logged, for a missing or malformed file.
  static std::shared_ptr<Bundle> load_from_file(Engine& engine, const std::string& path);
  // `label` names the bytes in log messages.
  static std::shared_ptr<Bundle> load_from_memory(Engine& engine, std::vector<std::uint8_t> bytes,
                                                  std::string_view label);
  // Checks the file over frames; done at a frame start, never inside this call.
  static std::shared_ptr<BundleLoad> load_from_file_async(Engine& engine, const std::string& path);

  // Empty after unload.
  const std::string& name() const { return name_; }
  bool is_loaded() const { return file_ != nullptr; }
  bool contains(std::string_view asset_name) const;
  // Authored names in index order.
  std::vector<std::string> all_asset_names() const;
  // The index entries; none after unload.
  const std::vector<BundleEntry>& entries() const;

  // Null when missing, of another type, undecodable, or after unload.
  template <class T>
  std::shared_ptr<T> load_asset(std::string_view asset_name);
  // Every decodable asset of type T, in index order.
  template <class T>
  std::vector<std::shared_ptr<T>> load_all_assets();
  // The same over frames (a budget of bytes per frame); the operation holds
  // the assets in index order.
  template <class T>
  std::shared_ptr<BundleAssetsLoad> load_all_assets_async();

  // Closes the file. With `unload_all_loaded_objects` every clip and sprite
  // handed out dies (handles test false, sources playing a clip stop); without,
  // they live on. Either way the bundle hands out nothing afterwards.
  void unload(bool unload_all_loaded_objects);

  // Non-template forms: the asset of an entry (null when it does not decode)
  // and the entries of a type.
  std::shared_ptr<Asset> load_entry(std::size_t entry_index);
  std::vector<std::size_t> entries_of(BundleAssetType type) const;
  std::shared_ptr<Asset> load_named(std::string_view asset_name, BundleAssetType type);
  std::shared_ptr<BundleAssetsLoad> load_entries_async(std::vector<std::size_t> entry_indices);

 private:
  struct Slot {
    bool tried = false;
    std::shared_ptr<Asset> asset;
  };

  std::shared_ptr<Asset> decode(const BundleEntry& entry, std::vector<std::uint8_t> bytes, std::string& error);

  Engine& engine_;
  std::unique_ptr<BundleFile> file_;
  std::string name_;
  std::vector<Slot> slots_;  // by entry
};

template <class T>
std::shared_ptr<T> Bundle::load_asset(std::string_view asset_name) {
  return std::dynamic_pointer_cast<T>(load_named(asset_name, bundle_asset_type_of<T>()));
}

template <class T>
std::vector<std::shared_ptr<T>> Bundle::load_all_assets() {
  std::vector<std::shared_ptr<T>> out;
  for (const std::size_t entry : entries_of(bundle_asset_type_of<T>())) {
    if (auto typed = std::dynamic_pointer_cast<T>(load_entry(entry))) out.push_back(std::move(typed));
  }
  return out;
}

template <class T>
std::shared_ptr<BundleAssetsLoad> Bundle::load_all_assets_async() {
  return load_entries_async(entries_of(bundle_asset_type_of<T>()));
}

}  // namespace engine
