#pragma once

#include <memory>

#include "engine/math/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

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
};

}  // namespace engine
