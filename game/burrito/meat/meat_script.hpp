#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Cooking {

class CookingMeatController;

// The whole piece of meat: one tap (not while paused) brings it to the board,
// where the frying scene's knife comes to cut it.
class MeatScript : public engine::Script, public engine::PointerHandler {
 public:
  engine::Ref<CookingMeatController> _cookingMeatController;
  engine::Ref<engine::Transform> m_SlicingPosition;
  bool isActive = false;
  float time = 0.7F;
  engine::Ref<engine::SpriteRenderer> spriteMeat;

  void Activate() { isActive = true; }
  // Scales to nothing over `time`, InCubic.
  void Hide();
  void StartSlicing();

  void awake() override;
  void on_pointer_down() override;
};

}  // namespace Cooking
