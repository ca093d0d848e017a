#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/bundle/bundle_index.hpp"

namespace engine {

// Builds a content bundle in memory: assets in the order added, each blob at
// an 8-byte boundary after the index. The same input gives the same bytes.
class BundleWriter {
 public:
  // Throws ArgumentError for a name BundleIndex::parse would reject.
  explicit BundleWriter(std::string bundle_name);

  // Throws ArgumentError for an invalid name or codec, a duplicate of the
  // same type and name (ignoring ASCII case), or sprite fields out of range.
  // Offset and size are filled in by the writer.
  void add(BundleEntry entry, std::vector<std::uint8_t> bytes);
  void add(BundleAssetType type, std::string name, std::string codec, std::vector<std::uint8_t> bytes);

  std::size_t asset_count() const { return index_.assets.size(); }
  // The whole file.
  std::vector<std::uint8_t> finish() const;

 private:
  BundleIndex index_;
  std::vector<std::vector<std::uint8_t>> blobs_;
  std::set<std::pair<BundleAssetType, std::string>> keys_;
};

}  // namespace engine
