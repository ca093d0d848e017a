#pragma once

#include "engine/core/component.hpp"

namespace engine {

// Marks the object that hears the scene (a camera, usually). It can be
// enabled and disabled, but the output never depends on it: the one global
// listener lives in AudioSystem.
class AudioListener : public Component {};

}  // namespace engine
