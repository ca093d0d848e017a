/*
 * Finds a sprite's slices by name and passes its death on to them.
 */
#include "engine/resources/sprite_asset.hpp"

namespace engine {

std::shared_ptr<SpriteAsset> SpriteAsset::slice(std::string_view name) const {
  for (const auto& slice : slices_) {
    if (slice->name() == name) return slice;
  }
  return nullptr;
}

void SpriteAsset::kill() {
  // The flag lives in the shared token, so holders of life_token() see the change.
  life_->alive = false;
  for (const auto& slice : slices_) slice->kill();
}

}  // namespace engine
