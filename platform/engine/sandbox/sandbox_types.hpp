#pragma once

namespace engine::sandbox {

// Registers the components of the physics and pointer sandbox scene.
void register_sandbox_types();

}  // namespace engine::sandbox
