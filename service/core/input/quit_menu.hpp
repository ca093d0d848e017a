#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/input/key_code.hpp"

namespace KWO {

class WarningPanel;

// Asks before quitting on the device's back key (escape) while enabled: a
// warning panel below the fade with the text of `localizationKey` (else
// `defaultMessage`) whose accept quits, and whose cancel and background close
// it. Another back press while the panel still exists (until it is destroyed,
// half a second after it closes) closes it.
class QuitMenu : public engine::Script {
 public:
  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  engine::Ref<WarningPanel> panel;

  void ShowQuitDialogue();
  void HideDialogue();

  void on_enable() override;
  void on_disable() override;

 private:
  void OnKey(engine::KeyCode key);
};

}  // namespace KWO
