#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/sprite.hpp"

namespace Cooking {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// One of the sprites drawn uniformly; none from an empty list.
inline std::shared_ptr<engine::Sprite> RandomSprite(engine::Random& random, const Sprites& sprites) {
  if (sprites.empty()) return nullptr;
  return sprites[static_cast<std::size_t>(random.range(0, static_cast<int>(sprites.size())))];
}

}  // namespace Cooking
