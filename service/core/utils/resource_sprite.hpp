#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Engine;
class Sprite;
}  // namespace engine

namespace KWO::Utils {

// The drawable sprite of the image at `path` under Resources/ ("Nointernet"),
// or null when there is none.
std::shared_ptr<engine::Sprite> LoadResourceSprite(engine::Engine& engine, std::string_view path);

}  // namespace KWO::Utils
