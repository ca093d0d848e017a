#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/physics2d/box_collider_2d.hpp"

namespace JamRecipe::Cooking {

// A kitchen object of the stove scene: its own 2D box collider is its tap
// target, and the scene enables one target at a time.
class TapTarget : public engine::Script {
 public:
  engine::Ref<engine::BoxCollider2D> tapCollider;

  void awake() override;

  bool TapCollider() const { return tapCollider && tapCollider->enabled(); }
  void TapCollider(bool enabled);
};

}  // namespace JamRecipe::Cooking
