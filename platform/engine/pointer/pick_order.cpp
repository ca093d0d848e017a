/*
 * Ranks pick candidates by building one key for each up front and sorting on the keys, so the
 * camera and renderer lookups run once per candidate instead of once per comparison. The sorted
 * result is written back over the caller's vector.
 */
#include "engine/pointer/pick_order.hpp"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

namespace {

struct PickKey {
  float distance;
  int has_renderer;
  int sorting_layer;
  std::int32_t sorting_order;
  std::uint64_t created;

  // Smaller distance first; then everything else larger first.
  bool wins_over(const PickKey& other) const {
    // Only exactly equal distances reach the later fields. With both at 5 and both drawn, layer 1
    // order 0 beats layer 0 order 9.
    if (distance != other.distance) return distance < other.distance;
    return std::tie(has_renderer, sorting_layer, sorting_order, created) >
           std::tie(other.has_renderer, other.sorting_layer, other.sorting_order, other.created);
  }
};

PickKey key_of(const PickCandidate& candidate, RenderWorld& world, const Camera* camera) {
  // The zeros mean no renderer. has_renderer is compared before layer and order, so a renderer
  // with a negative order still beats none.
  PickKey key{camera ? camera->view_distance(candidate.point) : candidate.point.z, 0, 0, 0,
              candidate.collider->instance_id()};
  for (const Renderer* renderer : candidate.collider->object().get_components<Renderer>()) {
    if (!renderer->enabled()) continue;
    key.has_renderer = 1;
    key.sorting_layer = world.sorting_layers().clamp_id(renderer->sorting_layer_id);
    key.sorting_order = renderer->sorting_order;
    // The first enabled renderer decides; others on the same object do not count.
    break;
  }
  return key;
}

}  // namespace

void sort_by_pick_rule(Engine& engine, std::vector<PickCandidate>& candidates) {
  RenderWorld& world = engine.module_state<RenderWorld>();
  const Camera* camera = world.main_camera();
  std::vector<std::pair<PickKey, PickCandidate>> keyed;
  keyed.reserve(candidates.size());
  for (const PickCandidate& candidate : candidates) keyed.emplace_back(key_of(candidate, world, camera), candidate);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first.wins_over(b.first); });
  for (std::size_t i = 0; i < keyed.size(); ++i) candidates[i] = keyed[i].second;
}

}  // namespace engine
