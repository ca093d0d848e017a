#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/burrito/scene/tutorial_events.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"

namespace Cooking {

// The spatula of the drink: one tap (also while paused) while armed dips it
// into the pitcher, stirs the drink to its colour and lifts it back.
class SpatulaScript : public engine::Script, public engine::PointerHandler, public TutorialEvents<SpatulaScript> {
 public:
  engine::Ref<engine::Transform> m_TopPosition;
  engine::Ref<engine::Transform> m_PitcherPosition;
  engine::Ref<engine::SpriteRenderer> m_Juce;
  engine::Ref<KWO::HelpFingerController> fingerController;
  bool isActive = false;
  engine::Vector3 m_StartPosition;
  engine::Vector3 m_StartRotation;
  float time = 0.35F;
  engine::Ref<engine::SpriteRenderer> m_Renderer;

  void Activate() { isActive = true; }

  void start() override;
  void on_pointer_down() override;

 private:
  void Stir();
  void LiftBack();
  void PutBack();
  void ShiftOrder(int by);
};

}  // namespace Cooking
