#pragma once

#include "service/core/ui/pointer_click_base.hpp"

namespace KWO {

// Plays the settings' click sound, also while the game is paused, and a
// short vibration when its UI element is clicked.
class ButtonClickSound : public PointerClickBase {
 public:
  static constexpr std::int64_t kVibrationMilliseconds = 20;

  void Play();

 protected:
  void Click(engine::ui::PointerEventData& data) override;
};

}  // namespace KWO
