#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/event_handlers.hpp"

namespace KWO::Utility {

// Shows `plug` exactly while the device has no internet connection, checked
// when enabled and then every second of scaled time (so not while the game
// is paused). With `forAssetBundlesOnly` it does nothing unless the settings
// use content bundles. A press on it while it checks and the device is
// offline makes it the UI's selected object and goes no further.
class NoInternetPlug : public engine::Script, public engine::ui::PointerDownHandler {
 public:
  static constexpr const char* kRefreshMethod = "Refresh";
  static constexpr float kRefreshInterval = 1;

  engine::Ref<engine::SceneObject> plug;
  bool forAssetBundlesOnly = false;

  void Refresh();

  void on_enable() override;
  void on_disable() override;
  void on_pointer_down(engine::ui::PointerEventData& data) override;
};

}  // namespace KWO::Utility
