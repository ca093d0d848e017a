#include "engine/render/sprite_renderer.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/sprite_geometry.hpp"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Bounds{transform().position(), {}};
  return render::bounds_of(render::sprite_quad(*sprite, transform().local_to_world_matrix(), flip_x, flip_y).corners);
}

void SpriteRenderer::build(render::BatchBuilder& builder) const {
  if (!sprite) return;
  builder.begin_submesh(surface(sprite->texture().get()));
  render::add_sprite_quad(builder, render::sprite_quad(*sprite, transform().local_to_world_matrix(), flip_x, flip_y),
                          Texture::to_color32(color));
}

}  // namespace engine
