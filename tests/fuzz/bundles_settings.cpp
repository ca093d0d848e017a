// The bundle settings asset, read through the engine's data-asset loader.
#include "fuzz_support.hpp"
#include "service/content/bundles/bundles_settings_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input{data, size};
  fuzz::FuzzEngine fuzz;
  const auto asset = fuzz::load_as(fuzz, ".asset.json", input);
  const auto settings = std::dynamic_pointer_cast<KWO::AssetBundles::BundlesSettingsData>(asset);
  // The cast gives null both for a failed load and for an asset of another type, so either ends
  // the input here.
  if (!settings) return 0;
  for (const auto& bundle : settings->bundles) {
    // Both directions are checked: 2147483647 must read as unlimited, and 2147483646 must still
    // count as a limit.
    fuzz::require(bundle.isInfinityAttemptsRestartAfterError() == (bundle.allowRestartAfterErrorAttemts == 2147483647),
                  "the unlimited attempt count is the one marker");
  }
  return 0;
}
