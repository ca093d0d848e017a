#pragma once

namespace engine {

// Registers the renderer's components (cameras, sprites, masks, lines,
// particles, world text and the renderer base) and their authored fields.
void register_render_types();

}  // namespace engine
