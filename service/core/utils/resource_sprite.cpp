/*
 * Adds the Resources/ prefix itself, so callers pass the path without it, and searches through a
 * lookup kept in the engine's module state.
 */
#include "service/core/utils/resource_sprite.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/render/sprite_lookup.hpp"
#include "engine/resources/resources.hpp"

namespace KWO::Utils {

std::shared_ptr<engine::Sprite> LoadResourceSprite(engine::Engine& engine, std::string_view path) {
  return engine.module_state<engine::SpriteLookup>().find(engine.resources(), "Resources/" + std::string(path));
}

}  // namespace KWO::Utils
