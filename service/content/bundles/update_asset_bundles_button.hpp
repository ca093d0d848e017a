#pragma once

#include "engine/ui/event_handlers.hpp"
#include "service/content/bundles/bundle_behaviour.hpp"

namespace KWO::AssetBundles {

// A button that reloads every bundle and the scene on its first click;
// later clicks do nothing.
class UpdateAssetBundlesButton : public BundleBehaviour, public engine::ui::PointerClickHandler {
 public:
  void Init() override { valid = true; }
  void on_pointer_click(engine::ui::PointerEventData& data) override;

  bool valid = false;
};

}  // namespace KWO::AssetBundles
