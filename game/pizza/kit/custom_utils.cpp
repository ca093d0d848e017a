/*
 * Ends a tween early, leaving an inactive one untouched.
 */
#include "game/pizza/kit/custom_utils.hpp"

namespace CustomUtils {

void KillTween(engine::tw::Tween tween, bool complete) {
  if (tween.is_active()) tween.kill(complete);
}

}  // namespace CustomUtils
