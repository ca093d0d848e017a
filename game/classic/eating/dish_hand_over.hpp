#pragma once

#include "game/classic/eating/eating_controller.hpp"

namespace classic {

// Hands the decorated dish to the eating scene: the objects tagged
// "DontDestroy" and "DontDestroyFull" survive the next load (a carried piece
// inside the whole dish goes with it), the dish's flag is set and the switch
// to `Eating` is requested.
void HandOverDish(bool EatingController::State::*dish);

}  // namespace classic
