#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/image.hpp"
#include "service/core/views/ordered_views_manager.hpp"

namespace RateMePlugin {

// The dialog's root panel: an ordered view that dims the screen behind the
// dialog as it opens and reads the question aloud while it is enabled.
class PanelScript : public engine::Script, public KWO::IOrderedView {
 public:
  static constexpr float target_alpha = 0.39215687F;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void OnVisibilityChanged(bool visible) override;

  int order = 0;
  engine::Ref<engine::ui::Image> background;
};

}  // namespace RateMePlugin
