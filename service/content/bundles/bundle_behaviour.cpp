/*
 * Decides once, in awake, whether a bundle component lives; a refused one is disabled before its
 * destruction is requested.
 */
#include "service/content/bundles/bundle_behaviour.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::AssetBundles {

void BundleBehaviour::awake() {
  if (KWOSettings::AllowedAssetBundles()) {
    Init();
  } else {
    set_enabled(false);
    object().engine().destroy(*this);
  }
}

}  // namespace KWO::AssetBundles
