/*
 * Computes a sprite's world quad once in prepare_geometry() and emits it in build(). A moved
 * transform or changed flip therefore reaches build() only after another prepare_geometry(), while
 * bounds() reads the current state and colour is read at build time.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/transform.hpp"

namespace engine {

render::SpriteQuad SpriteRenderer::world_quad() const {
  return render::sprite_quad(*sprite, transform().local_to_world_matrix(), flip_x, flip_y);
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Bounds{transform().position(), {}};
  return render::bounds_of(world_quad().corners);
}

Bounds SpriteRenderer::prepare_geometry() {
  if (!sprite) return bounds();
  quad_ = world_quad();
  return render::bounds_of(quad_.corners);
}

void SpriteRenderer::build(render::BatchBuilder& builder) const {
  if (!sprite) return;
  builder.begin_submesh(surface(sprite->texture().get()));
  render::add_sprite_quad(builder, quad_, Texture::to_color32(color));
}

}  // namespace engine
