/*
 * Shows and hides the pause panel and its blocker, and freezes the game meanwhile. The pause
 * button and the blocker click both go through ShowPannel, which sets pannel_shown first, because
 * the tween's completion decides by that flag. Only the tweened path touches game time and audio.
 */
#include "game/shell/pause/pause_controller.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/ui/canvas_blocker.hpp"
#include "tween/tw.hpp"

namespace KWO {

namespace {

void PauseGame(engine::Engine& engine, bool paused) {
  engine.time().set_time_scale(paused ? 0.0F : 1.0F);
  engine.audio().set_listener_paused(paused);
}

}  // namespace

void PauseController::on_enable() {
  // The panel starts hidden without a tween, which leaves the time scale and audio as they are.
  ShowPannel(false, false);
  CanvasBlocker::OnClick() += Bind(this, &PauseController::OnBlockerClick);
}

void PauseController::on_disable() { CanvasBlocker::OnClick() -= Bind(this, &PauseController::OnBlockerClick); }

void PauseController::OpenSettingsPannel() { ShowPannel(!pannel_shown, true); }

void PauseController::OnBlockerClick() { ShowPannel(false, true); }

void PauseController::ShowPannel(bool param, bool use_tween) {
  pannel_shown = param;
  if (pannel) {
    if (use_tween) {
      TweenPannel(param);
    } else {
      SetPannelAt(param);
    }
  }
  if (blocker) blocker->set_active(pannel_shown);
}

void PauseController::TweenPannel(bool show) {
  if (show) {
    // The object must be active before it grows, or the tween would not be seen.
    pannel->object().set_active(true);
    PauseGame(object().engine(), true);
  }
  const float target = show ? kShownScale : 0.0F;
  // The time scale is already 0 when the panel opens, so a tween on scaled time would never
  // advance.
  engine::tw::scale(pannel, target, anim_duration)
      .ease(easing)
      .ignore_time_scale()
      .on_complete([self = ref_as<PauseController>()] {
        // If the panel is reopened 0.1 s into a 0.2 s hide, the hide's completion finds it shown
        // and leaves the game paused.
        if (!self || self->pannel_shown) return;
        PauseGame(self->object().engine(), false);
        if (self->pannel) self->pannel->object().set_active(false);
      });
}

void PauseController::SetPannelAt(bool show) {
  const float scale = show ? 1.0F : 0.0F;
  pannel->set_local_scale({scale, scale, scale});
  pannel->object().set_active(pannel_shown);
}

}  // namespace KWO
