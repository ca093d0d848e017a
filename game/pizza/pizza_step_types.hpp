#pragma once

namespace Game::Scripts {

// Registers the kitchen's steps and their tools, with their fields and the
// methods scenes bind.
void RegisterPizzaStepTypes();

}  // namespace Game::Scripts
