#pragma once

namespace KWO::AssetBundles {

// Registers the bundle settings, the managed bundle entries, the bundle
// components and the two start-up rows of content bundles (wave 2, after the
// core's localization row).
void RegisterBundleTypes();

}  // namespace KWO::AssetBundles
