/*
 * Collects assets and lays them out as one file: header, JSON index, then the blobs. add()
 * validates and stores entries; finish() works on a copy of the index, so it can be called again
 * or followed by more adds. Offsets exist only in finish(), because they depend on the length of
 * the index that lists them.
 */
#include "engine/bundle/bundle_writer.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/bundle/bundle_header.hpp"
#include "engine/core/errors.hpp"

namespace engine {
namespace {

constexpr std::uint64_t kBlobAlignment = 8;

// Rounds up to a multiple of 8: 13 gives 20 / 8 * 8 = 16, while 16 gives 23 / 8 * 8 = 16 and stays
// put.
std::uint64_t align(std::uint64_t value) { return (value + kBlobAlignment - 1) / kBlobAlignment * kBlobAlignment; }

// Places the blobs after an index of `index_size` bytes; returns the file size.
std::uint64_t place_blobs(BundleIndex& index, std::uint64_t index_size) {
  std::uint64_t end = kBundleHeaderSize + index_size;
  for (BundleEntry& entry : index.assets) {
    entry.offset = align(end);
    end = entry.offset + entry.size;
  }
  return end;
}

}  // namespace

BundleWriter::BundleWriter(std::string bundle_name) {
  if (!is_valid_bundle_name(bundle_name)) throw ArgumentError(fmt::format("invalid bundle name \"{}\"", bundle_name));
  index_.name = std::move(bundle_name);
}

void BundleWriter::add(BundleEntry entry, std::vector<std::uint8_t> bytes) {
  entry.size = bytes.size();
  // Stands in until place_blobs sets the real offset; it makes the entry fit the pretend file
  // checked below.
  entry.offset = kBundleHeaderSize;
  // Checked as a reader would, alone in a file that just holds it.
  const BundleIndex alone{.name = index_.name, .assets = {entry}};
  std::string error;
  if (!BundleIndex::parse(alone.to_json(), kBundleHeaderSize + entry.size, kBundleHeaderSize, error)) {
    throw ArgumentError(fmt::format("cannot add to bundle \"{}\": {}", index_.name, error));
  }
  // Inserted only after the entry has passed the check, so a rejected asset does not reserve its
  // name.
  if (!keys_.emplace(entry.type, bundle_lookup_key(entry.name)).second) {
    throw ArgumentError(fmt::format("bundle \"{}\" already has a {} \"{}\"", index_.name,
                                    bundle_asset_type_name(entry.type), entry.name));
  }
  // Entry i and blob i belong together; finish() pairs them by position.
  index_.assets.push_back(std::move(entry));
  blobs_.push_back(std::move(bytes));
}

void BundleWriter::add(BundleAssetType type, std::string name, std::string codec, std::vector<std::uint8_t> bytes) {
  add(BundleEntry{.name = std::move(name), .type = type, .codec = std::move(codec)}, std::move(bytes));
}

std::vector<std::uint8_t> BundleWriter::finish() const {
  // Offsets are written in the index, so its length depends on them; it only
  // grows with them, so this settles after a step or two.
  BundleIndex index = index_;
  std::string json;
  std::uint64_t file_size = 0;
  // The first pass assumes an empty index, later ones the length just produced. The loop ends when
  // the text has the very length its offsets were computed for.
  for (std::uint64_t index_size = 0;; index_size = json.size()) {
    file_size = place_blobs(index, index_size);
    json = index.to_json();
    if (json.size() == index_size) break;
  }
  // The zero fill also settles the padding between blobs, which the hash covers.
  std::vector<std::uint8_t> file(file_size, 0);
  BundleHeader header{.index_size = json.size(), .payload_size = file_size - kBundleHeaderSize, .payload_hash = {}};
  std::copy(json.begin(), json.end(), file.begin() + kBundleHeaderSize);
  for (std::size_t i = 0; i < blobs_.size(); ++i) {
    std::copy(blobs_[i].begin(), blobs_[i].end(), file.begin() + static_cast<std::ptrdiff_t>(index.assets[i].offset));
  }
  // Taken once the index and blobs are in place. The header stays outside the hash because it
  // carries it.
  header.payload_hash = web::Hash128::of(std::span(file).subspan(kBundleHeaderSize));
  const auto encoded = header.encode();
  std::copy(encoded.begin(), encoded.end(), file.begin());
  return file;
}

}  // namespace engine
