#pragma once

namespace Game::Scripts {

// Registers the kitchen's last steps (bake, slice, box) and the pizza knife,
// with their fields and the methods scenes and clips call.
void RegisterPizzaFinishStepTypes();

}  // namespace Game::Scripts
