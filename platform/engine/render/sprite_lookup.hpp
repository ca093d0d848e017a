#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/data/asset.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class CpuImage;

// Renderable sprites for asset paths found by a resolver: a Sprite asset as
// is, else one cut from the resources' sprite of that path. Sprites cut from
// the same image share one texture per lookup.
class SpriteLookup {
 public:
  explicit SpriteLookup(AssetResolver& resolver) : resolver_(resolver) {}
  // Null when the path names no sprite.
  std::shared_ptr<Sprite> find(std::string_view path);

 private:
  AssetResolver& resolver_;
  std::unordered_map<const CpuImage*, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
