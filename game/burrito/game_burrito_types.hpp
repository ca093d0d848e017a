#pragma once

namespace KWO {

// Registers the burrito's components and their authored fields. Called once
// by the app and by every test main that loads the burrito's scenes.
void RegisterGameBurritoTypes();

}  // namespace KWO
