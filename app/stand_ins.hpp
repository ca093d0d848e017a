#pragma once

#include <memory>

#include "engine/app/run_loop.hpp"

namespace engine::render {
class RenderSystem;
}

namespace app {

// Installs the SDK stand-ins into a new engine, configured from the
// assets/sdk/*.json files under its asset root: the ads preset, the Android
// plug-ins and system classes on the bridge, and the remote settings (built
// now, so their first update comes in frame 1). A missing or broken file
// leaves that stand-in at its defaults. Also builds the engine's web services
// (web client, download cache, bundle client on the real transport), so game
// code reaches them as engine module state. The stand-ins' screen
// placeholders draw in `render`'s overlay pass; the returned attachment owns
// them and the host (the window or headless renderer that owns `render`).
std::unique_ptr<engine::Attachment> attach_stand_ins(engine::Engine& engine, engine::render::RenderSystem& render,
                                                     std::unique_ptr<engine::Attachment> host);

}  // namespace app
