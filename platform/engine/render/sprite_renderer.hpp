#pragma once

#include <memory>

#include "engine/math/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_geometry.hpp"

namespace engine {

// Draws a sprite through the object's whole world matrix, tinted by `color`.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;  // none draws nothing
  Color color = Color::white();
  bool flip_x = false;
  bool flip_y = false;

  Bounds bounds() const override;
  bool has_content() const override { return sprite != nullptr; }
  const char* kind() const override { return "sprite"; }
  void build(render::BatchBuilder& builder) const override;

 protected:
  Bounds prepare_geometry() override;

 private:
  render::SpriteQuad world_quad() const;  // needs a sprite

  render::SpriteQuad quad_;  // as of the last prepare_geometry()
};

}  // namespace engine
