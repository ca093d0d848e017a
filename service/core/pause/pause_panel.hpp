#pragma once

#include "engine/input/key_code.hpp"
#include "service/core/ui/dialogue_panel.hpp"

namespace KWO {

// The service pause panel: it shows while the game is paused, escape toggles
// the pause, a click beside the panel unpauses, and the screen does not go to
// sleep while it shows. It opens once a fullscreen ad that hid it is gone.
class PausePanel : public DialoguePanel {
 public:
  PausePanel();

  void on_enable() override;
  void on_disable() override;
  void on_application_pause(bool paused) override;
  void OnBlockerClick() override;
  void ShowPannel(bool show, bool use_tween) override;

  void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }
  // Shows the panel when paused, hides it when not; nothing while a fullscreen ad shows.
  void OnPause(bool paused);

  static constexpr int kSleepTimeoutNotRead = -10;

  bool show_on_esc = true;
  bool ignore_application_pause = true;
  int defaultSleepTimeout = kSleepTimeoutNotRead;

 private:
  void OnKey(engine::KeyCode key);
  void OnFullscreenAdVisibilityChanged(bool visible);
};

}  // namespace KWO
