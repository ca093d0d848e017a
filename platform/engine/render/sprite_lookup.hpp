#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/data/asset.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

struct CpuImage;
class SpriteAsset;

// Renderable sprites for asset paths, one per engine (Engine::module_state):
// a Sprite asset as is, else the sprite made once for the resources' sprite
// of that path. Every sprite cut from one image file (the whole picture, its
// slices, frames of an atlas) shares one texture.
class SpriteLookup {
 public:
  explicit SpriteLookup(Engine&) {}
  // Null when the path names no sprite.
  std::shared_ptr<Sprite> find(AssetResolver& resolver, std::string_view path);
  // The sprite of a sprite asset without a path (one a bundle handed out),
  // made once per asset; null for a null, dead or imageless asset. Entries
  // of assets that died since (their bundle unloaded them) are dropped.
  std::shared_ptr<Sprite> of(const std::shared_ptr<SpriteAsset>& asset);

 private:
  std::shared_ptr<Texture> texture_of(const std::shared_ptr<CpuImage>& image, std::string name);
  std::shared_ptr<Sprite>& sprite_slot(std::shared_ptr<SpriteAsset> asset);
  void drop_dead_assets();

  // Keyed by what the cache holds alive, so no address is ever reused.
  std::unordered_map<const CpuImage*, std::pair<std::shared_ptr<CpuImage>, std::shared_ptr<Texture>>> textures_;
  std::unordered_map<const SpriteAsset*, std::pair<std::shared_ptr<SpriteAsset>, std::shared_ptr<Sprite>>> sprites_;
};

// The lookup of the current engine, for loaders that are handed only a resolver.
SpriteLookup& sprite_lookup();

}  // namespace engine
