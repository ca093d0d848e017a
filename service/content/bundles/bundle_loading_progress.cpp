/*
 * Polls one bundle's progress each update and touches the widgets only when the value has changed.
 */
#include "service/content/bundles/bundle_loading_progress.hpp"

#include <cmath>

#include "service/content/bundles/bundles_manager.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO::AssetBundles {

void BundleLoadingProgress::Init() { managedBundle = BundlesManager::GetBundle(bundle); }

void BundleLoadingProgress::update() {
  if (managedBundle == nullptr) return;
  const float value = managedBundle->progress();
  if (value == lastValue) return;
  if (progress) progress->set_fill_amount(value);
  if (percent) percent->set_text(ProgressText(value));
  // Fires once per arrival at 1, because the next update sees an unchanged value and returns
  // early.
  if (value == 1) NextFrameCall::Add(Bind(static_cast<BundleBehaviour*>(this), &BundleBehaviour::OnDone));
  lastValue = value;
}

std::string BundleLoadingProgress::ProgressText(float value) {
  if (value == 1) return " ";
  // Truncated, not rounded: 0.999 shows 99%.
  return std::to_string(static_cast<int>(std::trunc(value * 100.F))) + "%";
}

}  // namespace KWO::AssetBundles
