#pragma once

namespace Game::Scripts {

// Registers the pizza kitchen's components, data assets, their fields and
// the methods that scenes and clips bind. Called once by the app and the
// pizza test main.
void RegisterGamePizzaTypes();

}  // namespace Game::Scripts
