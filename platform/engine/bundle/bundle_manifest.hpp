#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.hpp"
#include "engine/web/hash128.hpp"

namespace engine {

// The list of a build's bundles with the content version (XXH128 of the
// bundle file) of each, kept as the "manifest" asset of the manifest bundle:
//   {"format":1,"bundles":[{"name":"english.locale","hash":"<32 hex>"}, ...]}
class BundleManifest final : public Asset {
 public:
  static constexpr std::string_view kAssetName = "AssetBundleManifest";

  struct Item {
    std::string name;
    web::Hash128 hash;
  };

  explicit BundleManifest(std::vector<Item> bundles) : bundles_(std::move(bundles)) {}

  // Null, with the reason, for JSON of another shape or a malformed hash.
  static std::shared_ptr<BundleManifest> parse(std::string_view json, std::string& error);
  std::string to_json() const;

  // In file order.
  std::vector<std::string> all_bundle_names() const;
  // The zero hash for a name not listed (exact match).
  web::Hash128 hash_of(std::string_view bundle_name) const;
  const std::vector<Item>& bundles() const { return bundles_; }

 private:
  std::vector<Item> bundles_;
};

}  // namespace engine
