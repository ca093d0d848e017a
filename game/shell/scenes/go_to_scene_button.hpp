#pragma once

#include <string>

#include "game/shell/scenes/scenes.hpp"
#include "service/core/ui/pointer_click_base.hpp"

namespace KWO::SceneManagement {

// A UI element that switches scene when clicked: to `safeTarget` when it is
// not empty, else to `target`, with the settings' fade.
class GoToSceneButton : public PointerClickBase {
 public:
  std::string safeTarget;
  // A click first sets the analytics game mode back to 0.
  bool resetGameMode = false;
  Scenes target = Scenes::None;

 protected:
  void Click(engine::ui::PointerEventData& data) override;
};

}  // namespace KWO::SceneManagement
