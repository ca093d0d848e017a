/*
 * Reads the delay once, in start; changing it later has no effect.
 */
#include "service/core/utils/destroy_with_delay.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"

namespace KWO {

void DestroyWithDelay::start() {
  object().engine().destroy(object(), seconds);
}

}  // namespace KWO
