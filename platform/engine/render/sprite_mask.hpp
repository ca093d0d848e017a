#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/math/bounds.hpp"
#include "engine/render/batch_builder.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// Texels of its sprite with alpha above the cutoff form a shape that clips
// masked renderers; never drawn visibly. Without a custom range it applies to
// every masked renderer its camera draws; with one, only to renderers whose
// (layer, order) lies above back and at or below front.
class SpriteMask : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  float alpha_cutoff = 0.2f;
  bool is_custom_range_active = false;
  int front_sorting_layer_id = 0;
  std::int32_t front_sorting_order = 0;
  int back_sorting_layer_id = 0;
  std::int32_t back_sorting_order = 0;

  bool applies_to(int sorting_layer_index, std::int32_t sorting_order) const;
  Bounds bounds() const;
  // The shape as a stencil-writing sub-mesh.
  void build(render::BatchBuilder& builder) const;

  void awake() override;
  void on_destroy() override;
};

}  // namespace engine
