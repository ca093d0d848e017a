#pragma once

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "game/classic/kit/mascot_idle.hpp"

namespace engine {
class SceneObject;
}

// The frying scene: two taps on the bowl pour the batter, the pancake browns
// and from 5 s a press flips it with the slider's strength: too weak (2 s of
// cooking taken back), right (on to the table) or too strong (it sticks and
// the scene starts again). Left alone it burns from 8 s and reloads at 15 s.
class plita : public engine::Script {
 public:
  static constexpr float kPourSeconds = 3;
  static constexpr float kBrownFrom = 2;
  static constexpr float kBrownUntil = 2.5F;
  static constexpr float kFlipFrom = 5;
  static constexpr float kFlipUntil = 7;
  static constexpr float kBurnFrom = 8;
  static constexpr float kReloadAt = 15;
  static constexpr float kWeakFlipTakesBack = 2;

  engine::Ref<engine::Animator> miska;
  engine::Ref<engine::Animator> blin;
  engine::Ref<engine::Animator> VimsaAnimator;
  engine::Ref<engine::Animator> TextSize;
  engine::Ref<engine::SceneObject> sli;
  engine::Ref<engine::ParticleSystem> dum;
  engine::Ref<engine::ui::Text> tcount;
  bool _isOneClickDough = false;
  engine::Ref<engine::SceneObject> _helpFinger;

  int deystivie = 1;
  bool razrnashatie = true;
  bool active = false;
  engine::Ref<engine::Animator> nameanim;
  float timeanim = 0;
  float timenalivat = 0;
  float timecolorblin = 0;
  bool activeperevorot = false;
  bool soundst = false;
  bool talkp = false;
  bool actper = false;
  bool actpertr = false;
  bool blinzg = false;
  MascotIdle idle;
  bool _isGameEnded = false;
  bool _isReload = false;

  void ReloadScene();
  void buttonext() {}

  void awake() override;
  void start() override;
  void update() override;
  void fixed_update() override;

 private:
  void HandlePress();
  void FirstBowlTap();
  void SecondBowlStep();
  void Flip();
  void Pour();
  void Cook();
  void Burn();
  void Say(const char* line);
  void ShowCount();
  engine::Coroutine Wait();
  engine::Coroutine ShowHelpFinger();
  engine::Coroutine Normbrosok();
  engine::Coroutine Waitperebros();
  engine::Coroutine WaitSound();
};
