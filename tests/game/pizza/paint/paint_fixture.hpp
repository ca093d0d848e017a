#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/render/null_backend.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/pizza/pizza_fixture.hpp"

namespace pizza_testing {

inline constexpr engine::Color32 kOpaque{200, 40, 20, 255};

// A width x height opaque picture whose top-right corner of corner x corner
// texels is transparent.
inline std::shared_ptr<engine::Texture> PictureWithClearCorner(int width, int height, int corner,
                                                               const std::string& name = "Sauce") {
  auto texture = engine::Texture::create(width, height, name);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x < width - corner || y < height - corner) texture->set_pixel32(x, y, kOpaque);
    }
  }
  return texture;
}

// A sprite over the whole texture with its origin at the bottom-left texel.
inline std::shared_ptr<engine::Sprite> BottomLeftSprite(const std::shared_ptr<engine::Texture>& texture,
                                                        float pixelsPerUnit) {
  return engine::Sprite::create(
      texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0},
      pixelsPerUnit, texture->name());
}

// Counts the uploads of one texture on a recording backend.
struct UploadCounter {
  std::shared_ptr<engine::render::NullBackend> backend =
      std::make_shared<engine::render::NullBackend>(engine::render::NullBackend::Options{true, false});
  engine::render::TextureHandle handle = engine::render::kNoTexture;

  void Watch(engine::Texture& texture) { handle = texture.bind(backend); }
  std::vector<engine::render::UploadRecord> Uploads() const {
    std::vector<engine::render::UploadRecord> uploads;
    for (const auto& upload : backend->log().uploads) {
      if (upload.texture == handle) uploads.push_back(upload);
    }
    return uploads;
  }
};

}  // namespace pizza_testing
