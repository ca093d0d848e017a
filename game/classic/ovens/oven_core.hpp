#pragma once

#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/color.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text/text_mesh.hpp"

namespace engine {
class SceneObject;
}

// The baking scenes' shared core: the bowl fills the form, the form goes into
// the oven, the child sets the kitchen timer with plus and minus in steps of
// 10 to the oven's right value and presses plus once more; the timer counts
// down one value per frame, the door opens and the scene moves on. An oven
// gives its right value, its two tapped objects and its reactions.
class OvenCore : public engine::Script {
 public:
  static constexpr int kTimerStep = 10;
  static constexpr int kTimerMax = 60;
  static constexpr float kWaitLeadIn = 0.1F;
  static constexpr float kTimerBackWait = 0.5F;
  static constexpr float kHintScale = 1.2F;
  static constexpr float kHintSeconds = 0.5F;
  static constexpr int kSortBefore = 30;
  static constexpr int kSortShown = 200;
  static constexpr int kSortPanel = 180;

  // Scene references.
  engine::Ref<engine::Animator> miska;
  engine::Ref<engine::Animator> dverduhovka;
  engine::Ref<engine::Animator> indi;
  engine::Ref<engine::SpriteRenderer> indicator;
  engine::Ref<engine::SpriteRenderer> greenButton;
  engine::Ref<engine::TextMesh> minutes;
  engine::Ref<engine::TextMesh> hour;
  std::vector<engine::Ref<engine::TextMesh>> text;
  engine::Ref<engine::SceneObject> plus;
  std::vector<engine::Ref<engine::ParticleSystem>> fire;
  engine::Color col = engine::Color::red();

  // Run-time state.
  bool razrnashatie = true;
  bool active = false;
  engine::Ref<engine::Animator> nameanim;
  float timeanim = 0;
  int thour = 0;
  bool timernazad = false;
  bool gotovkeks = false;
  bool IsTimer = true;

  void start() override;
  void update() override;
  void fixed_update() override;

  // The timer's step (1 bowl, 2 form, 3 timer, 4 counting and done).
  virtual int& Step() = 0;

 protected:
  virtual int RightValue() const = 0;
  virtual const char* FirstObject() const = 0;
  virtual const char* SecondObject() const = 0;
  // The oven's own start set-up and start line.
  virtual void StartOven() = 0;
  // Before the digit colours each frame (the mascot's idle rule).
  virtual void BeforeDigits() {}
  virtual void FirstTap() = 0;
  virtual engine::Coroutine AfterFirst() = 0;
  // The tapped second object's animator, measured by the wait.
  virtual engine::Ref<engine::Animator> SecondTap() = 0;
  virtual engine::Coroutine AfterSecond() = 0;
  virtual void DoneReaction() = 0;
  virtual engine::Coroutine DoneSequence() = 0;

  // Shared pieces of the reactions.
  void ShowTimerPanel(const char* indicator_state);
  void StopFire();

 private:
  void StartPlusHint();
  void PulsePlus();
  void ColourDigits();
  void FixDisplay();
  void CountDown();
  void HandlePress();
  void PressPlus();
  void PressMinus();
  void ShowHour(const std::string& shown);
  engine::Coroutine Wait();
  engine::Coroutine TimerBack();
};
