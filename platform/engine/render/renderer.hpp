#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/math/bounds.hpp"
#include "engine/render/batch_builder.hpp"
#include "engine/render/mask_interaction.hpp"
#include "engine/render/material.hpp"

namespace engine {

class RenderWorld;
void register_render_types();
namespace render {
class RenderSystem;
}

// Components of a renderer's object that want to hear when it enters or
// leaves every camera's view implement this.
class VisibilityListener {
 public:
  virtual ~VisibilityListener() = default;
  virtual void on_became_visible() {}
  virtual void on_became_invisible() {}
};

// Base of everything drawn: sprites, lines, particles, world text and the
// items other modules submit (skeletons, world-space canvases). A renderer
// sorts as one unit; the sub-meshes it builds draw in the order it submits
// them.
class Renderer : public Component {
 public:
  int sorting_layer_id = 0;        // index in the project's sorting layers
  std::int32_t sorting_order = 0;  // within the layer, higher draws later
  MaskInteraction mask_interaction = MaskInteraction::None;

  std::string_view sorting_layer_name() const;
  // An unknown name sets "Default" (and warns once per name).
  void set_sorting_layer_name(std::string_view name);

  // The asset as assigned (null: the default sprite material).
  const std::shared_ptr<Material>& shared_material() const { return shared_material_; }
  void set_shared_material(std::shared_ptr<Material> material);
  // This renderer's own copy, made from the shared material on the first call.
  Material& material();
  MaskInteraction effective_mask_interaction() const;

  // Enabled, on an object active in the hierarchy, with something to draw and
  // bounds inside the view of an enabled camera that draws its layer.
  bool is_visible() const;

  // World bounds from the current state.
  virtual Bounds bounds() const = 0;
  virtual bool has_content() const = 0;
  virtual const char* kind() const = 0;
  // The sub-meshes, from the geometry of the last prepare_geometry(): the
  // render system prepares every renderer it draws earlier in the same pass.
  virtual void build(render::BatchBuilder& builder) const = 0;

  void awake() override;
  void on_destroy() override;

 protected:
  // Computes what build() will draw and returns its world bounds; once per
  // renderer per render pass. Renderers whose build() needs nothing cached
  // keep the default.
  virtual Bounds prepare_geometry() { return bounds(); }
  // The material's look over a texture (the material's texture wins).
  render::Surface surface(Texture* texture) const;
  RenderWorld& world() const;

 private:
  friend class render::RenderSystem;
  friend void register_render_types();
  std::shared_ptr<Material> shared_material_;
  bool owns_material_ = false;
  bool was_visible_ = false;
  // The render pass whose geometry is prepared, and its bounds.
  std::uint64_t geometry_pass_ = 0;
  Bounds pass_bounds_;
};

}  // namespace engine
