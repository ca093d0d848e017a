#pragma once

namespace KWO {

// Registers the game shell's component and data types. The app and the test
// main call it once, after the service layers'.
void RegisterGameShellTypes();

}  // namespace KWO
