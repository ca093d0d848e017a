#pragma once


#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/text/text_mesh.hpp"
#include "game/classic/kitchen_tools/kitchen_timer.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

// The sponge-cake oven: the dough goes through the dough machine twice, each
// time into a cake form and onto a tray; both trays go into the oven, the
// oven timer is set and counts down, the oven opens on two baked cakes and
// the decoration scene follows. The tap gate is the dough scene's.
class BiscuitOven : public engine::Script {
 public:
  enum Action { miska = 0, forms = 1, biscuit = 2, oven = 3, timer = 4 };

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<BiscuitOven> Instance;
  };
  static engine::Ref<BiscuitOven> Instance();

  static constexpr float kFingerDelay = 5;
  static constexpr float kToDecoration = 3;

  // Scene references.
  engine::Ref<engine::Animator> miskaAnimator;
  engine::Ref<engine::Animator> formsAnimator;
  engine::Ref<engine::Animator> oven1;
  engine::Ref<engine::Animator> oven2;
  engine::Ref<engine::SceneObject> biscuitObject;
  engine::Ref<engine::SceneObject> bisc1;
  engine::Ref<engine::SceneObject> bisc2;
  engine::Ref<engine::SceneObject> timerOven;
  engine::Ref<engine::SceneObject> plus;
  engine::Ref<engine::SceneObject> minus;
  engine::Ref<engine::TextMesh> minute;
  engine::Ref<engine::TextMesh> secund;
  engine::Ref<engine::TextMesh> dot;
  engine::Ref<engine::SceneObject> enter;
  engine::Ref<engine::SceneObject> bisc3;
  engine::Ref<engine::SceneObject> bisc4;
  engine::Ref<engine::SceneObject> par;
  engine::Ref<engine::Animator> mashinkaDough;
  engine::Ref<engine::BoxCollider2D> formsColl;

  // Run-time state.
  int miscacount = 0;
  int ovencount = 0;
  int Actions = miska;
  classic::KitchenTimer ovenTimer{classic::kOvenTimer};

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;

  // The oven timer's step begins (both trays are in).
  void OpenTimer() { ovenTimer.Open(); }
  int resultTime() const { return ovenTimer.Minutes(); }

  void OnTouchStarted(const engine::gestures::TouchStart& touch);

 private:
  void TapBowl();
  void TapTray(engine::SceneObject& tray, const engine::Ref<engine::Animator>& animator, const char* state);
  void Baked();

  classic::TouchStarts touches_;
};
