#pragma once

#include "engine/core/scene.hpp"
#include "engine/core/script.hpp"
#include "engine/scenes/load_scene_mode.hpp"

namespace KWO {

// An object that switches itself off once the main menu is loaded: while
// enabled it hears every scene load and deactivates its object when the
// active scene is the main menu (the new scene is active by then).
class MenuScript : public engine::Script {
 public:
  void on_enable() override;
  void on_disable() override;

  void ChekViewMenu(engine::Scene scene, engine::LoadSceneMode mode);
};

}  // namespace KWO
