#pragma once

namespace KWO {

// Registers the rice rolls' components and their authored fields. Called
// once by the app and by every test main that loads the rolls' scenes.
void RegisterGameRollsTypes();

}  // namespace KWO
