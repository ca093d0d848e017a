#pragma once

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace engine::ui {

// Draws four copies of its graphic's mesh below it, offset by (±x, ±y) of
// the distance, in the outline colour (alpha multiplied by each vertex's).
class Outline : public Component, public MeshModifier {
 public:
  Color effect_color{0, 0, 0, 0.5f};
  Vector2 effect_distance{1, -1};

  void modify_mesh(UiMesh& mesh) override;
};

}  // namespace engine::ui
