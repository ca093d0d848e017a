#pragma once

namespace Game::Scripts {

// Registers the kitchen's tool kits: drag and drop, draw, brush and the
// scroll lists, with their fields and the methods scenes bind.
void RegisterPizzaToolKitTypes();

}  // namespace Game::Scripts
