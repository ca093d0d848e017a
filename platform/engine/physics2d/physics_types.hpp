#pragma once

namespace engine {

// Registers the 2D and 3D physics components with their authored fields, the
// physics settings asset, the sprite cutter's marker and the components of
// the physics sandbox scene.
void register_physics_types();

}  // namespace engine
