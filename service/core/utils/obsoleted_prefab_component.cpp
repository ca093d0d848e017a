/*
 * Logs the error before switching the object off; the scene named is whichever is active at that
 * moment, not one looked up from the object.
 */
#include "service/core/utils/obsoleted_prefab_component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/scenes/scene_manager.hpp"

namespace KWO {

void ObsoletedPrefabComponent::start() {
  const std::string& scene = object().engine().scenes().active().name();
  engine::log_error("Game object " + object().name() + " on scene " + scene + " are obsoleted: " + comment);
  object().set_active(false);
}

}  // namespace KWO
