#pragma once

#include "service/core/ui/pointer_click_base.hpp"

namespace RateMePlugin {

// Closes the dialog; with nobody listening it goes to the first scene.
class CloseButton : public KWO::PointerClickBase {
 protected:
  void Click(engine::ui::PointerEventData& data) override;
};

}  // namespace RateMePlugin
