/*
 * Registers a mask with the engine's RenderWorld for its lifetime and turns its sprite into a
 * world-space quad. bounds() and build() both compute that quad from the current transform, so
 * neither needs the other to run first.
 */
#include "engine/render/sprite_mask.hpp"

#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/sprite_geometry.hpp"

namespace engine {

void SpriteMask::awake() { object().engine().module_state<RenderWorld>().add(*this); }

void SpriteMask::on_destroy() { object().engine().module_state<RenderWorld>().remove(*this); }

bool SpriteMask::applies_to(int sorting_layer_index, std::int32_t sorting_order) const {
  if (!is_custom_range_active) return true;
  // Pairs compare by layer first, then order. With back (0, 5) and front (1, 2), (0, 6) and (1, 2)
  // pass while (0, 5) and (1, 3) fail.
  const std::pair key{sorting_layer_index, sorting_order};
  return key > std::pair{back_sorting_layer_id, back_sorting_order} &&
         key <= std::pair{front_sorting_layer_id, front_sorting_order};
}

Bounds SpriteMask::bounds() const {
  if (!sprite) return Bounds{transform().position(), {}};
  return render::bounds_of(render::sprite_quad(*sprite, transform().local_to_world_matrix()).corners);
}

void SpriteMask::build(render::BatchBuilder& builder) const {
  if (!sprite) return;
  render::Surface shape;
  shape.texture = sprite->texture().get();
  shape.shader = render::ShaderKind::MaskShape;
  shape.parameters = {alpha_cutoff, 0, 0, 0};
  builder.begin_submesh(shape);
  render::add_sprite_quad(builder, render::sprite_quad(*sprite, transform().local_to_world_matrix()),
                          Color32{255, 255, 255, 255});
}

}  // namespace engine
