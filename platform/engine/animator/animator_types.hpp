#pragma once

namespace engine {

// Registers the Animator component and its authored fields.
void register_animator_types();

}  // namespace engine
