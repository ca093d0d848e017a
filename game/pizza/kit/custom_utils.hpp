#pragma once

#include "tween/tween.hpp"

namespace CustomUtils {

// Kills the tween (completing it first when asked) when it is still active; otherwise nothing.
void KillTween(engine::tw::Tween tween, bool complete = false);

}  // namespace CustomUtils
