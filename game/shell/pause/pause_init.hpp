#pragma once

#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"

namespace KWO {

// The persistent holder of the pause button: survives scene loads and shows
// the button in every scene but the boot, splash and menu scenes.
class PauseInit : public engine::Script {
 public:
  engine::Ref<engine::SceneObject> MainPause;

  // Compared exactly.
  static bool HidesPause(std::string_view scene_name);

  void start() override;
  void update() override;
};

}  // namespace KWO
