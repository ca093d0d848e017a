#include "engine/render/sprite_lookup.hpp"

#include <typeindex>

#include "engine/resources/sprite_asset.hpp"

namespace engine {

std::shared_ptr<Sprite> SpriteLookup::find(std::string_view path) {
  if (auto sprite = std::dynamic_pointer_cast<Sprite>(resolver_.resolve(path, typeid(Sprite)))) return sprite;
  const auto asset = std::dynamic_pointer_cast<SpriteAsset>(resolver_.resolve(path, typeid(SpriteAsset)));
  if (!asset || !asset->data().image) return nullptr;
  const SpriteData& data = asset->data();
  auto& texture = textures_[data.image.get()];
  if (!texture) texture = Texture::from_cpu_image(*data.image, data.name);
  return Sprite::from_sprite_data(data, texture);
}

}  // namespace engine
