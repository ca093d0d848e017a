/*
 * Opens bundles and turns their entries into shared assets on request. The file and memory openers
 * meet in one helper that logs a rejection, while the async forms register an operation with the
 * engine and return it. Lookups by name or type come down to an entry index, and load_entry
 * decodes that entry and remembers the outcome in its slot. Unloading drops the file and the slots
 * together, after which requests find nothing.
 */
#include "engine/bundle/bundle.hpp"

#include <fmt/format.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/bundle/bundle_asset_decoder.hpp"
#include "engine/bundle/bundle_loads.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/sprite_asset.hpp"

namespace engine {
namespace {

std::shared_ptr<Bundle> open_or_log(Engine& engine, std::unique_ptr<BundleFile> file, std::string_view label,
                                    const std::string& error) {
  if (file) return Bundle::open(engine, std::move(file));
  log_rejected_bundle(label, error);
  return nullptr;
}

// An empty slot is fine here, as a dynamic_cast of null gives null. Assets that are neither clips
// nor sprites are left as they are.
void kill(const std::shared_ptr<Asset>& asset) {
  if (auto* clip = dynamic_cast<AudioClip*>(asset.get())) clip->kill();
  if (auto* sprite = dynamic_cast<SpriteAsset*>(asset.get())) sprite->kill();
}

}  // namespace

// The name and slot count are read through file_, not the moved-from parameter, so file_ must stay
// declared before name_ and slots_.
Bundle::Bundle(Key, Engine& engine, std::unique_ptr<BundleFile> file)
    : engine_(engine), file_(std::move(file)), name_(file_->name()), slots_(file_->entries().size()) {}

std::shared_ptr<Bundle> Bundle::open(Engine& engine, std::unique_ptr<BundleFile> file) {
  // Shared ownership is required because load_entries_async calls shared_from_this.
  return std::make_shared<Bundle>(Key{}, engine, std::move(file));
}

std::shared_ptr<Bundle> Bundle::load_from_file(Engine& engine, const std::string& path) {
  std::string error;
  auto file = BundleFile::open(path, error);
  return open_or_log(engine, std::move(file), path, error);
}

std::shared_ptr<Bundle> Bundle::load_from_memory(Engine& engine, std::vector<std::uint8_t> bytes,
                                                 std::string_view label) {
  std::string error;
  auto file = BundleFile::from_bytes(std::move(bytes), error);
  return open_or_log(engine, std::move(file), label, error);
}

std::shared_ptr<BundleLoad> Bundle::load_from_file_async(Engine& engine, const std::string& path) {
  auto load = std::make_shared<BundleLoad>(engine, path);
  engine.module_state<BundleLoads>().add(load);
  return load;
}

bool Bundle::contains(std::string_view asset_name) const { return file_ && file_->find(asset_name) != nullptr; }

std::vector<std::string> Bundle::all_asset_names() const {
  std::vector<std::string> names;
  for (const BundleEntry& entry : entries()) names.push_back(entry.name);
  return names;
}

const std::vector<BundleEntry>& Bundle::entries() const {
  // An empty list with static lifetime lets the function return a reference even after unload.
  static const std::vector<BundleEntry> kNone;
  return file_ ? file_->entries() : kNone;
}

std::shared_ptr<Asset> Bundle::load_entry(std::size_t entry_index) {
  if (!file_ || entry_index >= slots_.size()) return nullptr;
  Slot& slot = slots_[entry_index];
  if (slot.tried) return slot.asset;
  // Set before decoding, so a failed entry stays null on later requests and is neither decoded nor
  // logged again.
  slot.tried = true;
  const BundleEntry& entry = file_->entries()[entry_index];
  std::string error;
  auto bytes = file_->read(entry, error);
  if (bytes) slot.asset = decode_bundle_asset(engine_, name_, entry, std::move(*bytes), error);
  if (!slot.asset) log_error(fmt::format("Bundle {}: asset \"{}\" did not load: {}", name_, entry.name, error));
  return slot.asset;
}

std::vector<std::size_t> Bundle::entries_of(BundleAssetType type) const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < entries().size(); ++i) {
    if (entries()[i].type == type) out.push_back(i);
  }
  return out;
}

std::shared_ptr<Asset> Bundle::load_named(std::string_view asset_name, BundleAssetType type) {
  if (!file_) return nullptr;
  const BundleEntry* entry = file_->find(asset_name, type);
  // The entry found lies inside the file's entry list, so its distance from the start is the
  // index: the third entry gives 2.
  return entry ? load_entry(static_cast<std::size_t>(entry - file_->entries().data())) : nullptr;
}

std::shared_ptr<BundleAssetsLoad> Bundle::load_entries_async(std::vector<std::size_t> entry_indices) {
  auto load = std::make_shared<BundleAssetsLoad>(shared_from_this(), std::move(entry_indices));
  engine_.module_state<BundleLoads>().add(load);
  return load;
}

void Bundle::unload(bool unload_all_loaded_objects) {
  if (unload_all_loaded_objects) {
    // Has to run before the slots are cleared, since they are how the bundle reaches the assets it
    // handed out.
    for (const Slot& slot : slots_) kill(slot.asset);
  }
  slots_.clear();
  file_.reset();
  name_.clear();
}

}  // namespace engine
