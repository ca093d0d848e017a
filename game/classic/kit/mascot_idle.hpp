#pragma once

#include <array>

namespace engine {
class Animator;
}

// The talking mascot's random idle animations: after each line the mascot
// plays one of four on its next "idle", and another one every 7 s of idling.
struct MascotIdle {
  static constexpr std::array<const char*, 4> kRandomIdles = {"vimmsa_interested", "vimmsa_interested_kake",
                                                              "vimmsa_help_pankake", "joy_vimmsa_spoon"};
  static constexpr float kRepeat = 7;

  // How the timer goes on after a random animation was allowed.
  enum class Timer {
    Stops,    // the dough levels: the timer is cleared until the next animation
    Restarts  // the frying scene: the timer counts again from 0
  };

  bool activrandomanimate = false;
  bool timeact = false;
  float timeranimation = 0;

  // One frame of the rule.
  void Step(engine::Animator& mascot, float dt, Timer timer);
};
