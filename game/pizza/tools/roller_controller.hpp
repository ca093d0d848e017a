#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"
#include "game/pizza/progress/simple_indicator_panel.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"
#include "gestures/gesture_events.hpp"
#include "tween/tween.hpp"

namespace Game::Scripts::Cooking::Controller {

// The rolling pin: dragged back and forth over the dough (it sits on the
// pin's trigger), it grows the dough in steps, swapping the axes at each
// step, until the two axes add up to the target size. Its direction comes
// from the gesture library's drags; its progress panel follows the growth.
class RollerController : public Helpers::SimpleDragNDrop, public engine::ContactReceiver2D {
 public:
  static constexpr float RollerMoveSpeed = 1.2F;
  static constexpr float RotateRollerSpeed = 0.5F;
  static constexpr float DoughScaleDuration = 0.22F;
  static constexpr float DoughScaleSizeUp = 0.06F;
  // A pin step counts only between these distances from the last scaling place.
  static constexpr float MinRollStep = 0.5F;
  static constexpr float MaxRollStep = 2.0F;

  engine::Event<> OnRollerComplete;

  engine::Ref<engine::Transform> doughTransform;
  // Authored per axis; from creation on the target of both axes' sum and the cap of each.
  float doughTargetSize = 2.4F;
  engine::Ref<engine::Transform> rollerOutPosition;
  engine::Ref<PlaySoundHelper> soundHelper;
  engine::Ref<SimpleIndicatorPanel> indicatorPanel;
  engine::Ref<engine::ParticleSystem> smokeParticleSystem;

  const engine::Ref<engine::Transform>& DoughTransform() const { return doughTransform; }
  engine::gestures::SwipeDirection LastDirection() const { return _lastDirection; }

  void awake() override;
  void GestureOnDrag(const engine::gestures::Drag& gesture) override;
  void GestureOnDragEnd(const engine::gestures::Drag& gesture) override;
  void on_trigger_stay_2d(const engine::Ref<engine::Collider2D>& other) override;
  void on_trigger_exit_2d(const engine::Ref<engine::Collider2D>& other) override;

  void PrepareNActive();
  // The dough fades out in 1 s and is then put away.
  void HideDough();
  // The pin leaves for rollerOutPosition in 1.2 s and is then put away.
  void MoveRollerOut();
  void ScaleDough();
  bool CheckDoughTargetScale() const;
  void RollerMoving(const engine::gestures::Drag& gesture);

 private:
  void Roll();
  void Complete();
  void SetSmoke(bool on);

  engine::tw::Tween _rollerRotationTween;
  engine::tw::Tween _doughScalingTween;
  engine::gestures::SwipeDirection _lastDirection = engine::gestures::SwipeDirection::None;
  engine::Ref<engine::SpriteRenderer> _doughRenderer;
  engine::Vector3 _lastRollerPosition;
  engine::Vector3 _startDoughScale;
};

}  // namespace Game::Scripts::Cooking::Controller
