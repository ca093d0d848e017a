#pragma once

#include <cstdint>

#include "service/core/ui/dialogue_panel.hpp"

namespace KWO {

// A dialog panel without behaviour of its own.
class SettingsPanel : public DialoguePanel {
 public:
  engine::EventBinding<bool>& OnSettingsShown() { return OnVisibleChanged; }

  std::uint8_t lw = 0;  // authored, not read
};

}  // namespace KWO
