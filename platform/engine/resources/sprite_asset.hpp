#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/sprite_data.hpp"
#include "engine/core/life_token.hpp"
#include "engine/data/asset.hpp"

namespace engine {

// A sprite of the resources: the whole PNG (pixels per unit and pivot from
// its import sidecar, else 100 and the centre) and the named slices the
// sidecar cuts from the same image. A sprite of a content bundle unloaded
// together with its objects dies: is_alive() is false from then on.
class SpriteAsset final : public Asset {
 public:
  explicit SpriteAsset(SpriteData data) : data_(std::move(data)) {}

  const SpriteData& data() const { return data_; }
  SpriteData& data() { return data_; }
  const std::vector<std::shared_ptr<SpriteAsset>>& slices() const { return slices_; }
  void add_slice(std::shared_ptr<SpriteAsset> slice) { slices_.push_back(std::move(slice)); }
  // Nothing when no slice has that name.
  std::shared_ptr<SpriteAsset> slice(std::string_view name) const;

  bool is_alive() const { return life_->alive; }
  // Marks the sprite and its slices dead.
  void kill();
  const LifeTokenPtr& life_token() const { return life_; }

 private:
  SpriteData data_;
  std::vector<std::shared_ptr<SpriteAsset>> slices_;
  LifeTokenPtr life_ = std::make_shared<LifeToken>();
};

}  // namespace engine
