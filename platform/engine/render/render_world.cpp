/*
 * Keeps one engine's registry of live cameras, drawables, masks and particle systems as lists of
 * raw pointers. The add() overloads insert by instance id, so readers such as main_camera() can
 * take the first match as the earliest created. The lists own nothing, so an object must be
 * removed before it is freed.
 */
#include "engine/render/render_world.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/scenes/scene_manager.hpp"

namespace engine {

namespace {

// Creation order is instance-id order; components register when they wake.
template <class T>
void insert_in_creation_order(std::vector<T*>& list, T* item) {
  // Waking order can differ from creation order, so appending would not do: with ids 3, 7 and 9
  // listed, a late 5 goes in before 7.
  const auto position = std::upper_bound(list.begin(), list.end(), item,
                                         [](const T* a, const T* b) { return a->instance_id() < b->instance_id(); });
  list.insert(position, item);
}

template <class T>
void erase_item(std::vector<T*>& list, T* item) {
  // A pointer that is not in the list leaves it unchanged, so removing twice is harmless.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

RenderWorld::RenderWorld(Engine& engine) : engine_(&engine) {
  // Without build settings the layers keep their initial state, just "Default".
  if (const auto& build = engine.scenes().build_settings()) sorting_layers_.set_layers(build->sorting_layers());
}

Camera* RenderWorld::main_camera() const {
  for (Camera* camera : cameras_) {
    if (camera->is_main() && camera->is_active_and_enabled()) return camera;
  }
  return nullptr;
}

void RenderWorld::add(Camera& camera) { insert_in_creation_order(cameras_, &camera); }
void RenderWorld::remove(Camera& camera) { erase_item(cameras_, &camera); }
void RenderWorld::add(Renderer& renderer) { insert_in_creation_order(renderers_, &renderer); }
void RenderWorld::remove(Renderer& renderer) { erase_item(renderers_, &renderer); }
void RenderWorld::add(SpriteMask& mask) { insert_in_creation_order(masks_, &mask); }
void RenderWorld::remove(SpriteMask& mask) { erase_item(masks_, &mask); }
void RenderWorld::add(ParticleSystem& system) { insert_in_creation_order(particle_systems_, &system); }
void RenderWorld::remove(ParticleSystem& system) { erase_item(particle_systems_, &system); }

RenderWorld& render_world() { return Engine::current().module_state<RenderWorld>(); }

}  // namespace engine
