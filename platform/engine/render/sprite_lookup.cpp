/*
 * Finds or creates sprites and remembers them in two maps, one from asset to sprite and one from
 * image to texture. Both ways in check the asset, take its slot from sprite_slot() and fill an
 * empty slot using texture_of(). Dead assets are dropped only when of() is called.
 */
#include "engine/render/sprite_lookup.hpp"

#include <typeindex>

#include "engine/core/engine.hpp"
#include "engine/resources/sprite_asset.hpp"

namespace engine {

std::shared_ptr<Sprite> SpriteLookup::find(AssetResolver& resolver, std::string_view path) {
  if (auto sprite = std::dynamic_pointer_cast<Sprite>(resolver.resolve(path, typeid(Sprite)))) return sprite;
  auto asset = std::dynamic_pointer_cast<SpriteAsset>(resolver.resolve(path, typeid(SpriteAsset)));
  if (!asset || !asset->data().image) return nullptr;
  const SpriteData& data = asset->data();
  auto& sprite = sprite_slot(std::move(asset));
  if (!sprite) {
    // A slice path such as "a.png#b" names the texture "a.png"; without a '#', find() gives npos
    // and the whole path is used.
    sprite = Sprite::from_sprite_data(data, texture_of(data.image, std::string(path.substr(0, path.find('#')))));
    sprite->set_path(std::string(path));
  }
  return sprite;
}

std::shared_ptr<Sprite> SpriteLookup::of(const std::shared_ptr<SpriteAsset>& asset) {
  drop_dead_assets();
  if (!asset || !asset->is_alive() || !asset->data().image) return nullptr;
  const SpriteData& data = asset->data();
  auto& sprite = sprite_slot(asset);
  if (!sprite) sprite = Sprite::from_sprite_data(data, texture_of(data.image, asset->name()));
  return sprite;
}

// The returned reference survives later insertions, as unordered_map never moves its elements.
std::shared_ptr<Sprite>& SpriteLookup::sprite_slot(std::shared_ptr<SpriteAsset> asset) {
  auto& [held, sprite] = sprites_[asset.get()];
  if (!held) held = std::move(asset);
  return sprite;
}

void SpriteLookup::drop_dead_assets() {
  std::erase_if(sprites_, [](const auto& entry) { return !entry.second.first->is_alive(); });
}

// The name counts only for the first request of an image.
std::shared_ptr<Texture> SpriteLookup::texture_of(const std::shared_ptr<CpuImage>& image, std::string name) {
  auto& [held, texture] = textures_[image.get()];
  if (!texture) {
    texture = Texture::from_cpu_image(*image, std::move(name));
    held = image;
  }
  return texture;
}

SpriteLookup& sprite_lookup() { return Engine::current().module_state<SpriteLookup>(); }

}  // namespace engine
