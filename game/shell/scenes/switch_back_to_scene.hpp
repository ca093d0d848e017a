#pragma once

#include <string>

#include "engine/core/script.hpp"
#include "engine/input/key_code.hpp"
#include "game/shell/scenes/scenes.hpp"

namespace KWO::SceneManagement {

// Switches scene on the device's back key (escape) while enabled: to
// `sceneName` when it is not empty, else to `target_scene`. Disabling only
// unsubscribes its handler; the key stays listed with the key listener, which
// reports nothing during a transition, so a second press cannot start another.
class SwitchBackToScene : public engine::Script {
 public:
  std::string sceneName;
  Scenes target_scene = Scenes::None;

  void on_enable() override;
  void on_disable() override;

  void ProcessKey(engine::KeyCode key);
  // The switch itself; UI buttons may call it too.
  void Action();
};

}  // namespace KWO::SceneManagement
