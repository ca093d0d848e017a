#pragma once

namespace app {

// Registers the types, methods and contributions of every module linked into
// the executables. Called once at the top of main.
void register_modules();

}  // namespace app
