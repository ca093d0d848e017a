#pragma once

namespace Game::Scripts {
// The intro, choice and eating scenes' components with their fields and bound methods.
void RegisterPizzaSceneTypes();
}  // namespace Game::Scripts
