#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/text/text_mesh.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "game/classic/kitchen_tools/butter_slicer.hpp"
#include "game/classic/kitchen_tools/kitchen_timer.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

// The eclair dough and baking: water into the pan, the butter cut with the
// knife, salt, the gas on and the bubbles of the boil, flour twice, the
// dough whisked, the gas off, five eggs cracked and whisked, three eclairs
// piped and baked with the oven timer at 25, cream piped on them, then the
// decoration scene. One step counter moves by the right taps, by the
// per-frame handler and by the clips' events.
class Ekler : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<Ekler> Instance;
    int action = 1;
    // The pulsing hints should start or stop.
    engine::Event<> OnStarted;
    engine::Event<> OnStoped;
  };
  static State& Statics();
  static engine::Ref<Ekler> Instance() { return Statics().Instance; }

  static constexpr engine::Vector3 kFirstCut{-2.8F, 0, 0};
  static constexpr int kEggs = 5;
  static constexpr int kEclairs = 3;
  static constexpr int kLandedForPosition = 2;
  static constexpr int kGasOffWait = -1;
  static constexpr int kEggsStep = 25;
  static constexpr int kEggWhiskStep = 30;
  static constexpr int kDoughWhiskStep = 21;
  static constexpr int kLastStep = 54;

  // Scene references.
  engine::Ref<engine::Transform> _butterBottomSlicePointTransform;
  float _sliceStep = 0.1F;
  int _spoonMaxTapCount = 3;
  engine::Ref<engine::Animator> animSpoon;
  engine::Ref<engine::Animator> JugAnimator;
  engine::Ref<engine::Animator> WaterAnimator;
  engine::Ref<engine::Animator> SaltAnimator;
  engine::Ref<engine::Animator> PanAnimator;
  engine::Ref<engine::Animator> FlourAnimator;
  engine::Ref<engine::Animator> ButterAnimator;
  engine::Ref<engine::Animator> ProteinMixAnimator;
  engine::Ref<engine::Animator> SyringeAnimator;
  engine::Ref<engine::Animator> OvenDoorAnimator;
  engine::Ref<engine::Animator> OvenTrayAnimator;
  engine::Ref<engine::SceneObject> Smoke;
  engine::Ref<engine::SceneObject> BubbleObject;
  engine::Ref<engine::SceneObject> FireObject;
  engine::Ref<engine::SceneObject> SpoonObject;
  engine::Ref<engine::SceneObject> SwitchObject;
  engine::Ref<engine::SceneObject> BubblesTemplate;
  engine::Ref<engine::SceneObject> WaterPan;
  engine::Ref<engine::SceneObject> Enter;
  engine::Ref<engine::SceneObject> TimerInOven;
  engine::Ref<engine::SceneObject> Pena;
  engine::Ref<engine::SceneObject> Pena1;
  engine::Ref<engine::SceneObject> Pena2;
  std::vector<engine::Ref<engine::SceneObject>> ProteinList;
  std::vector<engine::Ref<engine::SceneObject>> OvenEkler;
  std::vector<engine::Ref<engine::SceneObject>> DoughEkler;
  engine::Ref<engine::TextMesh> Minutes;
  engine::Ref<engine::TextMesh> Secund;
  engine::Ref<engine::TextMesh> Dot;

  // Run-time state.
  int EnterCollider = 0;
  engine::Ref<engine::SceneObject> InstBubble;
  engine::Ref<engine::SceneObject> Egs;
  bool IsSwitch = true;
  bool IsCamSize = true;
  bool IsFirstJug = false;
  int numberStartSound = 0;
  bool IsSpoonAnimationPlay = false;
  engine::Ref<engine::BoxCollider2D> waterColl;
  int _spoonCurrentTapCount = 0;
  classic::ButterSlicer slicing{classic::kEclairSlicing, kFirstCut};
  classic::KitchenTimer oven{classic::kEclairOvenTimer};

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  // After `DelayCall` unscaled seconds: with `restart` back to the kitchen
  // view over 1 s; 1 s later in every case to the given view over `TimeTween`.
  void CamSize(float DelayCall, float OrthoSizeCam, float PosXCam, float TimeTween, bool restart, float PosYCam);
  // An egg cracked: the step moves on and the next egg white shows.
  void EgsAction();
  // The two whisking steps, from a tap on the water.
  void SpoonClick();
  void SpoonClick2();
  // The minutes the oven timer shows.
  int minutes() const { return oven.Minutes(); }

  void OnTouchStarted(const engine::gestures::TouchStart& touch);

 private:
  bool ValidLists() const;
  void Opening();
  void Action();
  void LandButter();
  void Tap(engine::SceneObject& tapped);
  void TapJug(engine::SceneObject& jug);
  void TapWaterFirst(engine::SceneObject& water);
  void PourWater(engine::SceneObject& water);
  void TapButter(engine::SceneObject& tapped);
  void GasOn();
  void GasOff();
  void TapFlour(engine::SceneObject& flour);
  void TapEgg(engine::SceneObject& egg);
  void OpenTimer();
  void TakeBakedOut();
  void CloseOvenForCream();
  void PipeCream(const engine::Ref<engine::SceneObject>& cream);
  void PopBubble(engine::SceneObject& bubble);
  void Boil();
  void SwitchColor();
  engine::Coroutine Bubbles();
  // Says the line in the voice group (released first); `then` runs when it
  // ends, while the controller lives.
  void Says(std::string_view line, std::function<void()> then = {});
  // After the length of the animator's clip, while the controller lives.
  void AfterClip(const engine::Ref<engine::Animator>& animator, std::string_view clip, std::function<void()> then);

  classic::TouchStarts touches_;
  bool lists_valid_ = false;
};
