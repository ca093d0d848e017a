#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "service/content/bundles/bundle_behaviour.hpp"

namespace KWO::AssetBundles {

class ManagedBundle;

// Shows the loading progress of one bundle of the bundle settings: the fill
// of `progress` and the percentage in `percent`, blank once loaded; at 100 %
// OnDone follows on the next frame.
class BundleLoadingProgress : public BundleBehaviour {
 public:
  void Init() override;
  void update() override;

  // The percentage as shown: " " at 1, else the whole percent and "%".
  static std::string ProgressText(float value);

  // A last value no progress takes, so the next frame shows the progress.
  static constexpr float kNotWatched = -1;

  int bundle = 0;
  engine::Ref<engine::ui::Image> progress;
  engine::Ref<engine::ui::Text> percent;
  ManagedBundle* managedBundle = nullptr;
  float lastValue = 0;
};

}  // namespace KWO::AssetBundles
