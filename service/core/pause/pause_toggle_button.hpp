#pragma once

#include "service/core/ui/button_click_handler.hpp"

namespace KWO {

// A button that toggles the pause.
class PauseToggleButton : public ButtonClickHandler {
 protected:
  void OnButtonClick() override;
};

}  // namespace KWO
