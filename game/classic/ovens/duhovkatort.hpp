#pragma once

#include "game/classic/ovens/oven_core.hpp"

namespace engine {
class Engine;
}

// The cake oven: hint spots instead of the talking mascot, the small banner
// hidden after the first step and a closing line before the table.
class duhovkatort : public OvenCore {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int deystvie = 0;
  };
  static State& Statics();

  static constexpr int kRightValue = 30;
  static constexpr float kHintSeconds = 5;
  static constexpr float kDoorDelay = 0.2F;
  static constexpr float kPanelDelay = 2;
  static constexpr float kDoneDelay = 2;
  static constexpr float kLineDelay = 1;

  engine::Ref<engine::Animator> formatort;
  engine::Ref<engine::Animator> forms;
  engine::Ref<engine::SceneObject> tort;

  // For the scene's buttons: does nothing.
  void GreenBtn() {}

  int& Step() override { return Statics().deystvie; }

 protected:
  int RightValue() const override { return kRightValue; }
  const char* FirstObject() const override { return "миска"; }
  const char* SecondObject() const override { return "forma"; }
  void StartOven() override;
  void FirstTap() override;
  engine::Coroutine AfterFirst() override;
  engine::Ref<engine::Animator> SecondTap() override;
  engine::Coroutine AfterSecond() override;
  void DoneReaction() override;
  engine::Coroutine DoneSequence() override;

 private:
  // Plays the effect and, when it ends, the hint spots' action (unless the oven is gone).
  void SayThenHint(const char* line, void (*hint)());
};
