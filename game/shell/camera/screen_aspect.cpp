/*
 * Divides in floating point, so a 1920 by 1080 screen gives about 1.778, not 1.
 */
#include "game/shell/camera/screen_aspect.hpp"

#include "engine/render/render_world.hpp"

namespace KWO {

float ScreenAspect() {
  const auto& world = engine::render_world();
  return static_cast<float>(world.screen_width()) / static_cast<float>(world.screen_height());
}

}  // namespace KWO
