#pragma once

namespace engine {
class Engine;
}

namespace app {

// Registers the types, methods and contributions of every module linked into
// the executables. Called once at the top of main.
void register_modules();

// Readies a new engine for the service layer before its first frame: the
// start-up hooks then run in two waves around the boot scene.
void attach_services(engine::Engine& engine);

}  // namespace app
