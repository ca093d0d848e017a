#pragma once

#include "engine/core/engine.hpp"
#include "game/classic/dough/dough_level_kit.hpp"

// A dough level with its own statics: the step counter and the hint flags
// that the hint arrow reads (one module state per level type).
template <class Level>
class DoughLevel : public DoughLevelKit {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    int deystvie = 0;
    bool activearrowtimer = false;
    bool mimo = false;
  };
  static State& Statics() { return engine::Engine::current().module_state<State>(); }

 protected:
  int& Step() override { return Statics().deystvie; }
  bool& ArrowTimer() override { return Statics().activearrowtimer; }
  bool& Missed() override { return Statics().mimo; }
};
