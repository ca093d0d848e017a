/*
 * Builds the default bundle list, checks a loaded list for repeated entries and registers the
 * settings asset with its authored fields. Equality of two entries is decided by ManagedBundle's
 * own comparison.
 */
#include "service/content/bundles/bundles_settings_data.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/describe.hpp"
#include "engine/log/log.hpp"

namespace KWO::AssetBundles {

// The order must match BundlesManager::localizedBundle (0) and nonLocalizedBundle (1), which are
// used as indices into this list.
std::vector<ManagedBundle> BundlesSettingsData::DefaultBundles() {
  return {ManagedBundle(PathInfo::FromPostfix(".locale", false), true),
          ManagedBundle(PathInfo::FromPostfix("nonlanguage.locale", false), false)};
}

void BundlesSettingsData::on_loaded() {
  for (auto entry = bundles.begin(); entry != bundles.end(); ++entry) {
    // The search stops just before the entry, so getting the entry itself back means no earlier
    // equal. In A, B, A the third entry finds the first and is reported.
    if (std::find(bundles.begin(), entry, *entry) == entry) continue;
    engine::log_warning(fmt::format("AssetBundlesSettings: the bundle '{}{}' is listed more than once",
                                    entry->path.prefix, entry->path.postfix));
    return;
  }
}

void BundlesSettingsData::Register() {
  engine::register_data_asset<BundlesSettingsData>({.short_name = "BundlesSettingsData",
                                                    .full_name = "KWO.AssetBundles.BundlesSettingsData",
                                                    .module = "service_content"});
  using S = BundlesSettingsData;
  engine::describe<S>()
      .field("manifest_state", &S::manifest_state)
      .field("update_manifest_delay", &S::update_manifest_delay)
      .field("debug_mode", &S::debug_mode)
      .field("wait_network_for_sounds", &S::wait_network_for_sounds)
      .field("global_bundle_storage_alernativePath", &S::global_bundle_storage_alernativePath)
      .field("bundles", &S::bundles);
}

}  // namespace KWO::AssetBundles
