#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/script.hpp"
#include "service/core/container/agent_object.hpp"
#include "service/core/events/callback.hpp"

namespace KWO {

// Hosts of frame-spanning routines: the agent itself lives for the whole run
// on the container; the scene-bound host ForThisScene sits on the object
// "CoroutineOnScene" of the active scene and ends with it. Main thread only.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
 public:
  static constexpr const char* kSceneHostName = "CoroutineOnScene";

  class ForThisScene final : public engine::Script {
   public:
    void on_destroy() override;
  };

  // Waits for `instruction` (scaled or unscaled seconds, end of frame, a
  // routine or a routine handle), then calls back; repeating starts over.
  class Wait final : public engine::Routine {
   public:
    Wait(engine::Yield instruction, Action callback, bool repeating);
    bool move_next() override;
    const engine::Yield& current() const override { return current_; }
    void reset() override;

    engine::Yield instruction;
    Action callback;
    bool repeating = false;
    bool callAction = false;

   private:
    void ResetInstruction();
    engine::Yield current_ = engine::yield::NextFrame{};
  };

  // Goes on, one frame per step, until the unscaled time reaches waitTime.
  class WaitRealtime final : public engine::Routine {
   public:
    explicit WaitRealtime(float delay);
    bool move_next() override;
    const engine::Yield& current() const override { return current_; }
    void reset() override;

    float delay = 0;
    double waitTime = 0;

   private:
    engine::Yield current_ = engine::yield::NextFrame{};
  };

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<ForThisScene> scene_host;
  };

  static engine::RoutineHandle Start(engine::RoutinePtr routine, bool bindOnScene = false);
  static engine::RoutineHandle Start(engine::Yield instruction, Action callback, bool bindOnScene, bool repeating);
  static engine::RoutineHandle StartOnScene(engine::RoutinePtr routine) { return Start(std::move(routine), true); }
  static engine::RoutinePtr InstructionCallback(engine::Yield instruction, Action callback, bool repeating);
  // Stops it on whichever host runs it; an empty handle is ignored.
  static void Stop(const engine::RoutineHandle& handle);
  static void StopAllOnScene();

  // A Wait of `delay` seconds: unscaled (a WaitRealtime) or scaled.
  static engine::RoutinePtr DelayWait(float delay, bool realtime, Action callback, bool repeating);
};

}  // namespace KWO
