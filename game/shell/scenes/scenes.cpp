/*
 * Turns scene values into names and names back, falling back to None.
 */
#include "game/shell/scenes/scenes.hpp"

#include "service/core/utils/utils.hpp"

namespace KWO {

std::string SceneName(Scenes scene) { return engine::enum_name(scene); }

Scenes ParseScene(std::string_view name) { return Utils::ToEnum(name, Scenes::None); }

}  // namespace KWO
