#pragma once

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "tween/tw.hpp"

namespace Cooking {

class CookingMeatController;

// The hob with its kitchen timer: switched by its power button until the pan
// is full, then set with plus and minus in steps of five minutes and started
// once; the countdown leaves for the fruit drink 2 s (unscaled) later. Its
// buttons call the operations by authored bindings.
class TimerController : public engine::Script {
 public:
  engine::Ref<CookingMeatController> _cookingMeatController;
  engine::Ref<engine::SceneObject> _onImage;
  engine::Ref<engine::SceneObject> _offImage;
  engine::Ref<engine::SceneObject> _timer;
  engine::Ref<engine::ui::Image> _fireImage;
  engine::Ref<engine::SceneObject> _skipButton;
  engine::Ref<engine::ui::Text> minutesText;
  engine::Ref<engine::ui::Text> secondsText;
  engine::Ref<engine::ui::Button> plusButton;
  engine::Ref<engine::ui::Button> minusButton;
  engine::Ref<engine::ui::Button> startButton;
  engine::Ref<engine::ParticleSystem> _particleOilInoilsInAFryingPan;
  engine::Ref<KWO::HelpFingerController> _helpFingerController;

  int givenTime = 0;
  float _timeSkipGame = 10;
  bool _isPowerButton = false;
  bool _isPowerHob = false;
  bool _startHob = false;
  engine::tw::Tween _tweenSound;
  engine::tw::Tween _tweenSkip;

  void update() override;
  void on_disable() override;

  // The pan is full: the timer hints begin.
  void Centralize();
  void PowerButton();
  void IncrementSeconds();
  void DecrementSeconds();
  void StartCountdown();
  void PowerHob() {}
  void Decentralize();

 private:
  void ShowFinger(int target);
  void HideFinger();
  void SetControls(bool interactable);
  void ShowHob(bool on);
  void ShowSkipButton();
  engine::Coroutine Countdown();
};

}  // namespace Cooking
