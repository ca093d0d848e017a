#pragma once

#include <string>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/classic/kit/mascot_idle.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

// The fried egg: oil, the egg and salt in the pan by taps, the egg fries by
// itself, a tap on the pan slides it onto the plate; then the egg table.
// Hints come from the scene's finger list, and the current instruction is
// repeated as a reminder until the child's next right tap.
class level4 : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int deystvie = 0;
  };
  static State& Statics();

  static constexpr float kWaitLeadIn = 0.1F;
  static constexpr float kOilDrops = 2;
  static constexpr float kEggInside = 2;
  static constexpr float kServe = 1.9F;
  static constexpr float kEndDelay = 2;
  static constexpr float kFriedAt = 6;
  static constexpr float kAlphaStep = 42.5F;
  static constexpr float kOilDropsSpeed = 2;
  static constexpr int kReminderSpread = 4;
  static constexpr float kHintAfterPour = 6;
  static constexpr float kHintAfterSalt = 12;

  // Scene references.
  engine::Ref<engine::Animator> VimmsAnimator;
  engine::Ref<engine::Animator> EgsAnimator;
  engine::Ref<engine::Animator> SolAnimator;
  engine::Ref<engine::Animator> OilAnimator;
  engine::Ref<engine::Animator> OilkapliAnimator;
  engine::Ref<engine::Animator> EgsVnutriAnimator;
  engine::Ref<engine::Animator> ScovorodaAnimator;
  engine::Ref<engine::SceneObject> egs1;
  engine::Ref<engine::SceneObject> egs2;
  float _soundHelperRepeatTime = 0;

  // Run-time state.
  bool razrnashatie = true;
  engine::Ref<engine::Animator> nameanim;
  float timeanim = 0;
  bool active = false;
  float timercolor = 1;
  bool colorb = false;
  bool egsact = true;
  bool playsound = true;
  bool _isGameEnd = false;
  std::string _repeatSoundName;
  MascotIdle idle;

  void start() override;
  void update() override;
  void fixed_update() override;

  void RepeatSound(const std::string& name);
  void StopRepeatSound();
  void PlayVoiceByName();

 private:
  engine::Coroutine Opening();
  engine::Coroutine WaitSound();
  engine::Coroutine Wait();
  void Say(const char* line);
  void Fry();
  void HandleTap();
  void TakeTap(const engine::Ref<engine::Animator>& waits_on);
  void StepEnd(const char* line);
};
