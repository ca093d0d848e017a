#pragma once

#include <vector>

#include "game/classic/kit/mascot_idle.hpp"
#include "game/classic/ovens/oven_core.hpp"

namespace engine {
class Engine;
}

// The cupcake oven: the talking mascot says each step's line and makes the
// bowl and then the tray pulse; baked, the cupcakes show in their cases.
class duhovka : public OvenCore {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int deystvie = 0;
  };
  static State& Statics();

  static constexpr int kRightValue = 40;
  static constexpr float kPanelDelay = 2;
  static constexpr float kDoneDelay = 2;

  std::vector<engine::Ref<engine::Animator>> testovforme;
  engine::Ref<engine::Animator> protven;
  engine::Ref<engine::Animator> VimmsaAnimator;
  std::vector<engine::Ref<engine::SceneObject>> kp;
  std::vector<engine::Ref<engine::SceneObject>> tes;
  MascotIdle idle;
  bool zapolnimform = false;

  int& Step() override { return Statics().deystvie; }

 protected:
  int RightValue() const override { return kRightValue; }
  const char* FirstObject() const override { return "миска"; }
  const char* SecondObject() const override { return "протвень"; }
  void StartOven() override;
  void BeforeDigits() override;
  void FirstTap() override;
  engine::Coroutine AfterFirst() override;
  engine::Ref<engine::Animator> SecondTap() override;
  engine::Coroutine AfterSecond() override;
  void DoneReaction() override;
  engine::Coroutine DoneSequence() override;

 private:
  // Says the line with "idle_talk" and waits it out (below).
  void Say(const char* line);
  engine::Coroutine VoiceRoutine(const char* line);
  void SetScaling(engine::SceneObject* object, bool scaling);
};
