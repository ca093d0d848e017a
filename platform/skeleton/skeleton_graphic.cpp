/*
 * Draws a skeleton inside a canvas by turning each of its quads into UI vertices, scaled to canvas
 * units and tinted by the graphic's colour. The skeleton system knows the graphic from awake until
 * on_destroy.
 */
#include "skeleton/skeleton_graphic.hpp"

#include "engine/math/quaternion.hpp"
#include "engine/render/texture.hpp"
#include "skeleton/skeleton_system.hpp"

namespace engine::skeleton {

void SkeletonGraphic::awake() { skeleton_system_of(*this).add(*this); }

void SkeletonGraphic::on_destroy() { skeleton_system_of(*this).remove(*this); }

void SkeletonGraphic::populate_mesh(ui::UiMesh& mesh) {
  // Scale only, with no offset: at 100 pixels per unit a corner at x 0.5 lands at 50.
  const Matrix4x4 to_rect = Matrix4x4::trs({}, Quaternion::identity(), {pixels_per_unit, pixels_per_unit, 1});
  const Color tint = color();
  for_each_quad(to_rect, [&](const Slot& slot, const std::array<render::Vertex, 4>& quad) {
    auto corner = [&](const render::Vertex& v) { return ui::UiVertex{v.position, v.uv, v.color.to_color() * tint}; };
    mesh.begin(slot.attachment->sprite->texture().get()).add_quad(corner(quad[0]), corner(quad[1]), corner(quad[2]), corner(quad[3]));
  });
}

}  // namespace engine::skeleton
