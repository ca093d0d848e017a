#pragma once

#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/ui_mesh.hpp"

// Where a text vertex lands on the arch: the baseline laid on a circle of
// radius `radius` whose centre lies `radius` below the origin, x measured as
// arc length along it (`circumference` is the whole circle's); z becomes 0.
engine::Vector3 BendAlongArc(engine::Vector3 vertex, float radius, float circumference);

// Bends the UI text on its object along an arc (titles). Each frame the text's
// width becomes the arc length of `wrapAngle` degrees; a change of the arc
// rebuilds the text's mesh at the next canvas update.
class CurvedText : public engine::Script, public engine::ui::MeshModifier {
 public:
  float radius = 0.5f;
  float wrapAngle = 360;
  float scaleFactor = 100;

  // 2π × radius × scaleFactor, recomputed when either changed.
  float circumference();

  void update() override;
  void modify_mesh(engine::ui::UiMesh& mesh) override;

 private:
  float _radius = -1;
  float _scaleFactor = -1;
  float _circumference = -1;
  // The arc the current mesh was bent along.
  float _bentRadius = -1;
  float _bentScaleFactor = -1;
  float _bentWrapAngle = -1;
};
