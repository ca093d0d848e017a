#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sorting_layers.hpp"

namespace engine {

class Engine;
class Camera;
class Renderer;
class SpriteMask;
class ParticleSystem;

// What the renderer knows of an engine's scenes: the cameras, drawables, masks
// and particle systems alive in it (each list in creation order), the sorting
// layers and the screen size. One per engine (Engine::module_state).
class RenderWorld {
 public:
  // The sorting layers come from the build list when the engine read one.
  explicit RenderWorld(Engine& engine);

  Engine& engine() const { return *engine_; }
  SortingLayers& sorting_layers() { return sorting_layers_; }

  // Drawable size of the window in pixels; headless default 1920x1080.
  int screen_width() const { return screen_width_; }
  int screen_height() const { return screen_height_; }
  void set_screen_size(int width, int height) {
    screen_width_ = width;
    screen_height_ = height;
  }

  // The earliest created enabled camera flagged main on an active object.
  Camera* main_camera() const;
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  const std::vector<SpriteMask*>& masks() const { return masks_; }
  const std::vector<ParticleSystem*>& particle_systems() const { return particle_systems_; }

  // Numbers the render passes (a frame's preparation, an offscreen camera
  // render) so renderers know when their prepared geometry is stale.
  std::uint64_t begin_render_pass() { return ++render_pass_; }

  void add(Camera& camera);
  void remove(Camera& camera);
  void add(Renderer& renderer);
  void remove(Renderer& renderer);
  void add(SpriteMask& mask);
  void remove(SpriteMask& mask);
  void add(ParticleSystem& system);
  void remove(ParticleSystem& system);

 private:
  Engine* engine_;
  SortingLayers sorting_layers_;
  int screen_width_ = 1920;
  int screen_height_ = 1080;
  std::uint64_t render_pass_ = 0;
  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<SpriteMask*> masks_;
  std::vector<ParticleSystem*> particle_systems_;
};

// The render world of the current engine.
RenderWorld& render_world();

}  // namespace engine

