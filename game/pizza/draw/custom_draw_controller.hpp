#pragma once

#include "engine/core/ref.hpp"
#include "game/pizza/draw/draw_controller.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"

namespace Game::Scripts::Helpers {

// Painting plays its sound (never over itself); completion cross-fades the
// painted overlay into the full source picture.
class CustomDrawController : public Vorlo::DrawController {
 public:
  static constexpr float SourceFadeDuration = 0.8F;
  static constexpr float OverlayFadeDuration = 1.2F;

  engine::Ref<PlaySoundHelper> soundHelper;

  void OnDraw(float drawPercent) override;
  void OnDrawComplete() override;
};

}  // namespace Game::Scripts::Helpers
