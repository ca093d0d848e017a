#pragma once

#include "service/core/ui/button_click_handler.hpp"

namespace KWO {

// A button that requests the pause state `pause`.
class PauseButton : public ButtonClickHandler {
 public:
  bool pause = true;

 protected:
  void OnButtonClick() override;
};

}  // namespace KWO
