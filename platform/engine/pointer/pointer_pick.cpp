/*
 * Gathers the 2D and 3D colliders under a screen point into one list and sorts it by the pick
 * rule, so both kinds compete in a single ranking.
 */
#include "engine/pointer/pointer_pick.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/physics_world_2d.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "engine/physics3d/physics_world_3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

std::vector<PickCandidate> pick_at_screen(Engine& engine, Vector2 screen, std::uint32_t layer_mask) {
  std::vector<PickCandidate> candidates;
  const Camera* camera = engine.module_state<RenderWorld>().main_camera();
  if (!camera) return candidates;
  const Vector3 world = camera->screen_to_world({screen.x, screen.y, 0});
  for (Collider2D* collider : physics_world_2d(engine).overlap_point({world.x, world.y}, layer_mask)) {
    // The 2D test uses only x and y; z comes from the collider's transform, so its depth can be
    // compared with that of the 3D hits.
    candidates.push_back({collider, {world.x, world.y, collider->transform().position().z}});
  }
  // The far plane value is the limit on ray length, so hits farther along the ray are dropped.
  for (const RaycastHit3D& hit : physics_world_3d(engine).raycast_all(camera->screen_point_to_ray(screen),
                                                                       camera->far_clip_plane, layer_mask)) {
    candidates.push_back({hit.collider, hit.point});
  }
  sort_by_pick_rule(engine, candidates);
  return candidates;
}

}  // namespace engine
