#pragma once

#include <vector>

#include "engine/render/particle_system.hpp"
#include "game/classic/dough/dough_level.hpp"

// The cupcake dough: milk (poured on its own once its clip played), two eggs,
// soda, lemon, flour, cocoa and sugar, then the whisk, splashes and the
// sponge; then the cupcake oven.
class level2 : public DoughLevel<level2> {
 public:
  static constexpr float kMilkSeconds = 5;
  static constexpr float kWhiskLeadIn = 3;
  static constexpr float kSplit = 2;
  static constexpr float kCocoaSplit = 2.5F;
  static constexpr float kLineAfterJoy = 0.8F;

  engine::Ref<engine::Animator> milk;
  engine::Ref<engine::Animator> egs;
  engine::Ref<engine::Animator> egs1;
  engine::Ref<engine::Animator> miskaegs;
  engine::Ref<engine::Animator> miskaegs1;
  engine::Ref<engine::Animator> soda;
  engine::Ref<engine::Animator> sodavmiske;
  engine::Ref<engine::Animator> limon;
  engine::Ref<engine::Animator> limonkapli;
  engine::Ref<engine::Animator> mukaloshka;
  engine::Ref<engine::Animator> miskamuka;
  engine::Ref<engine::Animator> muka;
  engine::Ref<engine::Animator> kakao;
  engine::Ref<engine::Animator> kakaovmiske;
  engine::Ref<engine::Animator> saxar;
  engine::Ref<engine::Animator> saxarmiska;
  engine::Ref<engine::Animator> loshka;
  engine::Ref<engine::ParticleSystem> sodaeffect;
  std::vector<engine::Ref<engine::SceneObject>> ingvmiske;
  engine::Color bcolor = engine::Color::white();

  // The milk clip has played: the pour may run once it is also allowed.
  bool pourRunning = false;
  bool meshtesto = false;
  bool switched = false;

  void awake() override;
  void start() override;
  void update() override;

 protected:
  const char* WaitLine(int step) const override;
  const std::vector<TapStep>& TapSteps() const override { return steps_; }
  void IdleIngredients() override;
  float SplitSeconds(int step) const override { return step == 7 ? kCocoaSplit : kSplit; }
  void SplitMiddle(int step) override;
  void SplitEnd(int step) override;
  const char* SpongeLine() const override { return "qz-43"; }
  void DropsWiped() override;
  void BeforeStepAdvance() override;
  float ClosingLineDelay() const override { return kLineAfterJoy; }

 private:
  void ScheduleMilkPour();
  void MilkPour();
  void WhiskStep();
  void KeepSpongeQuiet();

  std::vector<TapStep> steps_;
  bool milk_scheduled_ = false;
};
