#pragma once

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"

namespace engine {
class SceneObject;
}

// The dough scenes' hint: when the child hesitates, or right after a wrong
// tap, the ingredient the current step expects pulses three times in 1.2 s.
// It reads the step counter and flags of the level of the active scene.
class arrow : public engine::Script {
 public:
  static constexpr float kHintDelay = 4;
  static constexpr float kReset = 5;
  static constexpr float kPhase = 0.2F;
  static constexpr float kPulseEnd = 1.2F;
  static constexpr float kGrow = 1.009F;

  // Where a pulse step comes from.
  enum class Origin { Waiting, Missed, Running };

  engine::Ref<engine::Animator> arrowanimator;
  float timepodskazka = kHintDelay;
  float timeanim = 0;
  bool deyblock = true;
  engine::Ref<engine::SceneObject> element;
  engine::Vector3 startpos;
  bool startscale = true;
  bool active = false;
  float timerscale = 0;

  void start() override;
  void update() override;

 private:
  // The level's counter and flags, by the active scene.
  struct Level {
    int step;
    bool arrowTimer;
    bool* mimo;
    const char* (*target)(int step);
  };
  static bool LevelOfScene(Level& level);
  void WaitingHint(const Level& level, const char* target);
  void MissedHint(const Level& level, const char* target);
  void Reset();
  void PulseStep(Origin origin);
  void PulseTimeStep(Origin origin);
};
