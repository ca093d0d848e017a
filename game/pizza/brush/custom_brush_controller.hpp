#pragma once

#include "engine/core/ref.hpp"
#include "game/pizza/brush/brush_controller.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"

namespace Game::Scripts::Helpers {

// Stamping plays its sound, never over itself.
class CustomBrushController : public Vorlo::BrushController {
 public:
  engine::Ref<PlaySoundHelper> soundHelper;

  void OnDraw(float percent) override;
};

}  // namespace Game::Scripts::Helpers
