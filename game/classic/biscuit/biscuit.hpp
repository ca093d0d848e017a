#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/text/text_mesh.hpp"
#include "game/classic/kit/talk_line.hpp"
#include "game/classic/kitchen_tools/butter_slicer.hpp"
#include "game/classic/kitchen_tools/kitchen_timer.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

// The sponge-cake dough: two eggs, sugar, the mixer, the butter cut with the
// knife, salt, flour, soda and lime, the dough mixed, the bowl in the fridge
// and the fridge timer, then the oven scene. Each right tap plays its
// object's animation and closes the tap gate; the clips' events say the next
// line, start the next hint and open the gate again.
class Biscuit : public engine::Script {
 public:
  enum Stage {
    egs = 0,
    sugar = 1,
    mixer = 2,
    butter = 3,
    salt = 4,
    flour = 5,
    soda = 6,
    lime = 7,
    mixingdough = 8,
    icebox = 9,
    miskainicebox = 10,
    timer = 11,
    miskaouticebox = 12,
    miskaend = 13,
  };

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<Biscuit> Instance;
    bool ActiveTap = false;
  };
  static State& Statics();
  static engine::Ref<Biscuit> Instance() { return Statics().Instance; }

  static constexpr engine::Vector3 kFirstCut{-1.45F, -0.8F, 0};
  static constexpr float kSliceStep = 0.185F;
  static constexpr float kCameraDelay = 0.5F;
  static constexpr int kEggs = 2;
  static constexpr int kLandedForSalt = 2;
  static constexpr int kLandingDone = -100;

  // Scene references.
  engine::Ref<engine::Animator> _vimmsaAnimator;
  engine::Ref<engine::Transform> _butterTransform;
  std::vector<engine::Ref<engine::SceneObject>> egsList;
  engine::Ref<engine::Animator> SugarAnimator;
  engine::Ref<engine::Animator> Mixer;
  engine::Ref<engine::Animator> ButterAnimator;
  engine::Ref<engine::Animator> Salt;
  engine::Ref<engine::Animator> Flour;
  engine::Ref<engine::Animator> Soda;
  engine::Ref<engine::Animator> Lime;
  engine::Ref<engine::Animator> Icebox;
  engine::Ref<engine::Animator> Miska;
  engine::Ref<engine::SceneObject> SodaEffect;
  engine::Ref<engine::TextMesh> minute;
  engine::Ref<engine::TextMesh> secund;
  engine::Ref<engine::TextMesh> dot;
  engine::Ref<engine::SceneObject> plus;
  engine::Ref<engine::SceneObject> minus;
  engine::Ref<engine::SceneObject> enter;
  engine::Ref<engine::SceneObject> Timer;
  engine::Ref<engine::SceneObject> MiskaObject;

  // Run-time state.
  int egsanimcount = 0;
  int egsnum = 0;
  int EnterCollider = 0;
  int Action = egs;
  classic::ButterSlicer slicing{classic::kSpongeCakeSlicing, kFirstCut};
  classic::KitchenTimer fridge{classic::kFridgeTimer};

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  // The talking character says the line (nothing when its clip is not loaded).
  KWO::Audio::PlayingSound VimmsaSay(std::string_view line);
  // The same, and `then` runs when the line ends (not when it did not start).
  void VimmsaSayThen(std::string_view line, std::function<void()> then);
  // After `DelayCall` unscaled seconds: with `restart` back to the scene's
  // restart view over 1 s; 1 s later in every case to the given view over `TimeTween`.
  void CamSize(float DelayCall, float OrthoSizeCam, float PosXCam, float TimeTween, bool restart, float PosYCam);
  // The minutes the fridge timer shows.
  int resultTime() const { return fridge.Minutes(); }

  void OnTouchStarted(const engine::gestures::TouchStart& touch);

 private:
  bool ValidLists() const;
  void Opening();
  void TapEgg(engine::SceneObject& egg);
  void TapSugar(engine::SceneObject& spoon);
  void TapButter(engine::SceneObject& butter_object);
  void TapStep(engine::SceneObject& tapped, const engine::Ref<engine::Animator>& animator, const char* state);
  void OpenFridge();
  void PutBowlInFridge();
  void CountdownDone();
  void TakeBowlOut();
  void CarryBowlOut();
  void LandButter();
  void CameraLater(float x, float y, float size);

  classic::TalkLine talk_;
  classic::TouchStarts touches_;
  bool lists_valid_ = false;
};
