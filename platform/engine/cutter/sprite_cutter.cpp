/*
 * Moves a world-space stroke into the local space of each enabled sliceable object, splits the
 * outline there and builds a new object for each half that is large enough. The look is read once
 * from the original's renderer and given to both halves, so the picture stays in place and only
 * the outline differs. Pieces carry the marker and a mesh renderer that look_of also accepts, so a
 * later stroke can cut them again. The original's marker is switched off before its pieces are
 * made, and the object is deactivated and destroyed after them.
 */
#include "engine/cutter/sprite_cutter.hpp"

#include <cmath>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/cutter/convex_cut.hpp"
#include "engine/cutter/sliceable.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/physics2d/shape_2d.hpp"
#include "engine/render/mesh_piece_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

namespace {

// What a piece draws: the picture under it and the renderer whose sorting,
// material and mask interaction it keeps.
struct PieceLook {
  const Renderer* renderer = nullptr;
  std::shared_ptr<Texture> texture;
  TextureMapping mapping;
  Color color = Color::white();
};

// A sprite renderer with no sprite falls through to the mesh piece check. With neither, the result
// is empty and cut_object leaves the object untouched.
std::optional<PieceLook> look_of(const SceneObject& object) {
  if (const auto* sprite = object.get_component<SpriteRenderer>(); sprite && sprite->sprite) {
    return PieceLook{sprite, sprite->sprite->texture(),
                     TextureMapping::of_sprite(*sprite->sprite, sprite->flip_x, sprite->flip_y), sprite->color};
  }
  if (const auto* piece = object.get_component<MeshPieceRenderer>()) {
    return PieceLook{piece, piece->texture, piece->mapping, piece->color};
  }
  return std::nullopt;
}

void copy_body_settings(const Body2D& from, Body2D& to) {
  to.body_type = from.body_type;
  to.mass = from.mass;
  to.linear_damping = from.linear_damping;
  to.angular_damping = from.angular_damping;
  to.gravity_scale = from.gravity_scale;
  to.freeze_rotation = from.freeze_rotation;
}

// The piece takes the original's parent and local transform, which is why the half's local points
// can be used unchanged.
SceneObject& make_piece(Engine& engine, const SceneObject& original, const PieceLook& look,
                        std::vector<Vector2> outline) {
  const Transform& from = original.transform();
  SceneObject& piece = engine.create_object(original.name(), from.parent());
  piece.set_tag(original.tag());
  piece.set_layer(original.layer());
  Transform& to = piece.transform();
  to.set_local_position(from.local_position());
  to.set_local_rotation(from.local_rotation());
  to.set_local_scale(from.local_scale());

  auto& renderer = piece.add_component<MeshPieceRenderer>();
  renderer.texture = look.texture;
  renderer.mapping = look.mapping;
  renderer.color = look.color;
  // Copied rather than moved, because the collider below takes the same points.
  renderer.outline = outline;
  renderer.set_shared_material(look.renderer->shared_material());
  renderer.sorting_layer_id = look.renderer->sorting_layer_id;
  renderer.sorting_order = look.renderer->sorting_order;
  renderer.mask_interaction = look.renderer->mask_interaction;

  if (const auto* body = original.get_component<Body2D>()) copy_body_settings(*body, piece.add_component<Body2D>());
  piece.add_component<PolygonCollider2D>().points = std::move(outline);
  piece.add_component<Sliceable>();
  return piece;
}

}  // namespace

std::vector<SceneObject*> SpriteCutter::cut(Vector2 world_a, Vector2 world_b) {
  std::vector<SceneObject*> pieces;
  for (Sliceable* sliceable : engine_->find_objects_of_type<Sliceable>()) {
    if (!sliceable->is_active_and_enabled()) continue;
    const auto made = cut_object(sliceable->object(), world_a, world_b);
    pieces.insert(pieces.end(), made.begin(), made.end());
  }
  return pieces;
}

std::vector<SceneObject*> SpriteCutter::cut_object(SceneObject& object, Vector2 world_a, Vector2 world_b) {
  const std::optional<PieceLook> look = look_of(object);
  if (!look) return {};
  const Transform& transform = object.transform();
  // A stroke has no depth, so its ends are placed at the object's own z before the inverse
  // transform.
  const float z = transform.position().z;
  const auto local = [&](Vector2 world) { return Vector2(transform.inverse_transform_point({world.x, world.y, z})); };
  const auto halves = cut_convex(object.get_component<Sliceable>()->outline(), local(world_a), local(world_b));
  // Nothing has been changed up to here, so a stroke that misses leaves the object whole.
  if (!halves) return {};
  // Cut once: a later stroke of the same frame finds the pieces instead.
  object.get_component<Sliceable>()->set_enabled(false);

  const Vector3 scale = transform.lossy_scale();
  // Local areas grow by the product of the x and y scales; the absolute value covers mirrored
  // objects. With scale (2, -3), a local area of 0.5 is 3 square world units.
  const float area_scale = std::abs(scale.x * scale.y);
  std::vector<SceneObject*> pieces;
  for (const auto& half : *halves) {
    // A half dropped here is not replaced: the original still goes, even when neither half is
    // kept.
    if (std::abs(signed_area(half)) * area_scale < kMinPieceArea) continue;
    pieces.push_back(&make_piece(*engine_, object, *look, half));
  }
  // Gone at once for finds and physics; the object itself goes at the end of the frame.
  object.set_active(false);
  engine_->destroy(object);
  return pieces;
}

}  // namespace engine
