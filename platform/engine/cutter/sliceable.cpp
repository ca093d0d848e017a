/*
 * Supplies the outline to cut from the first source the object has: polygon collider, then sprite,
 * then mesh piece. An outline that is not convex gets a warning at awake.
 */
#include "engine/cutter/sliceable.hpp"

#include <fmt/format.h>

#include "engine/core/scene_object.hpp"
#include "engine/cutter/convex_cut.hpp"
#include "engine/log/log.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/render/mesh_piece_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

std::vector<Vector2> Sliceable::outline() const {
  // A collider with fewer than three points is passed over in favour of the next source.
  if (const auto* collider = get_component<PolygonCollider2D>(); collider && collider->points.size() >= 3) {
    std::vector<Vector2> points = collider->points;
    for (Vector2& p : points) p = p + collider->offset;
    return points;
  }
  if (const auto* renderer = get_component<SpriteRenderer>(); renderer && renderer->sprite) {
    return TextureMapping::of_sprite(*renderer->sprite, renderer->flip_x, renderer->flip_y).corners();
  }
  if (const auto* piece = get_component<MeshPieceRenderer>()) return piece->outline;
  return {};
}

void Sliceable::awake() {
  const std::vector<Vector2> points = outline();
  // An empty outline stays silent here, as is_convex() would reject it too.
  if (!points.empty() && !is_convex(points)) {
    log_warning(fmt::format("Sliceable '{}': the outline is not convex; it will not be cut", object().name()));
  }
}

}  // namespace engine
