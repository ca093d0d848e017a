/*
 * Reads and writes the manifest that pairs bundle names with their content hashes, and answers
 * lookups on it. Parsing accepts the whole list or nothing, and what it builds is a named asset.
 */
#include "engine/bundle/bundle_manifest.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/bundle/bundle_index.hpp"

namespace engine {

using Json = nlohmann::json;

std::shared_ptr<BundleManifest> BundleManifest::parse(std::string_view json, std::string& error) {
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  // For a root that is not an object, end() stands for a field not found, and the test below
  // rejects both cases together.
  const auto bundles = root.is_object() ? root.find("bundles") : root.end();
  const auto format = root.is_object() ? root.find("format") : root.end();
  if (root.is_discarded() || !root.is_object() || format == root.end() || *format != 1 || bundles == root.end() ||
      !bundles->is_array()) {
    error = "manifest is not {\"format\":1,\"bundles\":[...]}";
    return nullptr;
  }
  std::vector<Item> items;
  for (const Json& item : *bundles) {
    const auto name = item.is_object() ? item.find("name") : item.end();
    const auto hash = item.is_object() ? item.find("hash") : item.end();
    const bool named = name != item.end() && name->is_string() && is_valid_bundle_name(name->get_ref<const std::string&>());
    const auto parsed = hash != item.end() && hash->is_string() ? web::Hash128::parse(hash->get_ref<const std::string&>())
                                                                 : std::nullopt;
    // One bad entry rejects the whole manifest. Each earlier entry was added to items, so its size
    // is the zero-based position of the bad one.
    if (!named || !parsed) {
      error = fmt::format("manifest entry {} has no valid name and 32-digit hash", items.size());
      return nullptr;
    }
    items.push_back({name->get<std::string>(), *parsed});
  }
  auto manifest = std::make_shared<BundleManifest>(std::move(items));
  manifest->set_name(std::string(kAssetName));
  return manifest;
}

std::string BundleManifest::to_json() const {
  Json bundles = Json::array();
  // Each inner pair starts with a string, so the JSON library builds an object from the braces and
  // not an array.
  for (const Item& item : bundles_) bundles.push_back({{"name", item.name}, {"hash", item.hash.to_hex()}});
  return Json{{"format", 1}, {"bundles", std::move(bundles)}}.dump();
}

std::vector<std::string> BundleManifest::all_bundle_names() const {
  std::vector<std::string> names;
  names.reserve(bundles_.size());
  for (const Item& item : bundles_) names.push_back(item.name);
  return names;
}

web::Hash128 BundleManifest::hash_of(std::string_view bundle_name) const {
  // Names are compared exactly, case included, unlike BundleFile::find(). Parsing allows repeated
  // names, and the first one wins here. An unknown name gives a default-constructed hash and no
  // error.
  const auto found =
      std::find_if(bundles_.begin(), bundles_.end(), [&](const Item& item) { return item.name == bundle_name; });
  return found == bundles_.end() ? web::Hash128{} : found->hash;
}

}  // namespace engine
