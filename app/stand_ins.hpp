#pragma once

namespace engine {
class Engine;
}

namespace app {

// Installs the SDK stand-ins into a new engine, configured from the
// assets/sdk/*.json files under its asset root: the ads preset, the Android
// plug-ins and system classes on the bridge, and the remote settings (built
// now, so their first update comes in frame 1). A missing or broken file
// leaves that stand-in at its defaults.
void attach_stand_ins(engine::Engine& engine);

}  // namespace app
