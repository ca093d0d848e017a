/*
 * Turns the first click after Init into one reload; the flag drops before the call, so repeats
 * return early.
 */
#include "service/content/bundles/update_asset_bundles_button.hpp"

#include "service/content/bundles/bundles_manager.hpp"

namespace KWO::AssetBundles {

void UpdateAssetBundlesButton::on_pointer_click(engine::ui::PointerEventData&) {
  if (!valid) return;
  valid = false;
  BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace KWO::AssetBundles
