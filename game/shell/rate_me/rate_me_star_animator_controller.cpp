/*
 * Turns the shared star-tap event into animator triggers, listening only while enabled.
 */
#include "game/shell/rate_me/rate_me_star_animator_controller.hpp"

#include "game/shell/rate_me/rate_me_star.hpp"

namespace RateMePlugin {

void RateMeStarAnimatorController::on_enable() {
  RateMeStar::tapOn() += KWO::Bind(this, &RateMeStarAnimatorController::StopPlay);
}

void RateMeStarAnimatorController::on_disable() {
  RateMeStar::tapOn() -= KWO::Bind(this, &RateMeStarAnimatorController::StopPlay);
}

void RateMeStarAnimatorController::StartPlay() {
  if (!anim) return;
  // A Stop trigger still pending from before could end the animation as soon as it starts;
  // StopPlay clears Play for the same reason.
  anim->reset_trigger("Stop");
  anim->set_trigger("Play");
}

void RateMeStarAnimatorController::StopPlay() {
  if (!anim) return;
  anim->reset_trigger("Play");
  anim->set_trigger("Stop");
}

}  // namespace RateMePlugin
