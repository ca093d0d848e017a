/*
 * Ties a drawable component to its engine's render world and supplies what drawables share:
 * sorting layer names, material ownership, a visibility test and the surface handed to batches.
 * awake() registers the renderer and on_destroy() takes it out again.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

// Goes through the object's own engine, not the current one, so adding and removing reach the same
// world.
RenderWorld& Renderer::world() const { return object().engine().module_state<RenderWorld>(); }

void Renderer::awake() { world().add(*this); }

void Renderer::on_destroy() { world().remove(*this); }

std::string_view Renderer::sorting_layer_name() const { return world().sorting_layers().name_of(sorting_layer_id); }

void Renderer::set_sorting_layer_name(std::string_view name) { sorting_layer_id = world().sorting_layers().id_of(name); }

void Renderer::set_shared_material(std::shared_ptr<Material> material) {
  shared_material_ = std::move(material);
  // Dropping ownership makes the next material() call copy the new asset instead of handing it out
  // for editing.
  owns_material_ = false;
}

Material& Renderer::material() {
  if (!owns_material_) {
    // The copy replaces the shared pointer, so shared_material() returns it too from here on.
    shared_material_ = shared_material_ ? std::make_shared<Material>(*shared_material_) : std::make_shared<Material>();
    owns_material_ = true;
  }
  return *shared_material_;
}

MaskInteraction Renderer::effective_mask_interaction() const {
  return shared_material_ ? shared_material_->resolve(mask_interaction) : mask_interaction;
}

bool Renderer::is_visible() const {
  if (!is_active_and_enabled() || !has_content()) return false;
  const Bounds world_bounds = bounds();
  for (const Camera* camera : world().cameras()) {
    if (camera->is_active_and_enabled() && !camera->culls_layer(object().layer()) && camera->sees(world_bounds)) {
      return true;
    }
  }
  return false;
}

render::Surface Renderer::surface(Texture* texture) const {
  render::Surface result;
  result.texture = texture;
  // With no material, the Surface defaults and the caller's texture stand.
  if (const Material* m = shared_material_.get()) {
    if (m->texture()) result.texture = m->texture().get();
    result.shader = m->shader();
    result.material_color = m->color();
    result.highlight_color = m->highlight_color();
  }
  return result;
}

}  // namespace engine
