#pragma once

#include <string_view>

#include "game/classic/eating/eating_controller.hpp"

namespace classic {

// Hands the decorated dish to the eating scene: the objects tagged
// "DontDestroy" and "DontDestroyFull" survive the next load (a carried piece
// inside the whole dish goes with it), the dish's flag is set and the switch
// to `Eating` is requested.
void HandOverDish(bool EatingController::State::*dish);

// The same for a dish whose tagged objects sit inside one root of that name:
// the root survives the load.
void HandOverDishNamed(std::string_view root, bool EatingController::State::*dish);

}  // namespace classic
