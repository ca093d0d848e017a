#pragma once

namespace engine {

// Registers the sprite cutter's Sliceable marker.
void register_cutter_types();

}  // namespace engine
