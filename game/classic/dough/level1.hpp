/*
 * Plugs the first level into DoughLevelKit by overriding its hooks. The kit reaches the step
 * number and the arrow flags through references, gets its tap table from steps_, and asks WaitLine
 * for the line of a step. Pour and whisk timings are constants here, in seconds.
 */
#pragma once

#include <vector>

#include "game/classic/dough/dough_level_kit.hpp"

namespace engine {
class Engine;
}

// The pancake dough: flour, salt, sugar, an egg, oil and milk in order, the
// whisk, splashes and the sponge; then the frying scene.
class level1 : public DoughLevelKit {
 public:
  // The engine holds this, not the component, so Step, ArrowTimer and Missed return references
  // that callers write through.
  struct State {
    explicit State(engine::Engine&) {}
    int deystivie = 0;
    bool activearrowtimer = false;
    bool mimo = false;
  };
  static State& Statics();

  static constexpr float kOilSeconds = 3;
  static constexpr float kOilDropsFrom = 1;
  static constexpr float kMilkSeconds = 5;
  static constexpr float kMilkClearsFrom = 4.9F;
  static constexpr float kWhiskLeadIn = 3;

  engine::Ref<engine::Animator> sovok;
  engine::Ref<engine::Animator> muka1;
  engine::Ref<engine::Animator> mukabanka;
  engine::Ref<engine::Animator> sol;
  engine::Ref<engine::Animator> loska;
  engine::Ref<engine::Animator> saxarok;
  engine::Ref<engine::Animator> egs;
  engine::Ref<engine::Animator> egsr;
  engine::Ref<engine::Animator> oil;
  engine::Ref<engine::Animator> oilkapli;
  engine::Ref<engine::Animator> milk;

  // True while the oil line is still due; ismilk does the same for the milk line.
  bool issugar = true;
  bool ismilk = true;

  void awake() override;
  void start() override;
  void update() override;

 protected:
  int& Step() override { return Statics().deystivie; }
  bool& ArrowTimer() override { return Statics().activearrowtimer; }
  bool& Missed() override { return Statics().mimo; }
  const char* WaitLine(int step) const override;
  const std::vector<TapStep>& TapSteps() const override { return steps_; }
  void IdleIngredients() override;

 private:
  void SayPourLines();
  void OilPour();
  void MilkPour();
  void WhiskStep();

  // Filled in awake, so TapSteps returns an empty table before that.
  std::vector<TapStep> steps_;
};
