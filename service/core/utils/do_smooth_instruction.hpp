#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/math/vector3.hpp"

namespace KWO {

// A value animator run as a frame-spanning routine (AsRoutine): one step per
// frame at a fixed speed toward the target, landing exactly, with change
// callbacks every step, loops (optionally back and forth) and completion
// callbacks.
class DoSmoothInstruction final {
 public:
  DoSmoothInstruction(float current, float target, float duration, std::function<void(float)> onChange);
  DoSmoothInstruction(engine::Vector3 current, engine::Vector3 target, float duration,
                      std::function<void(engine::Vector3)> onChange);

  DoSmoothInstruction& OnComplete(std::function<void()> complete);
  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  // loopCount further cycles after this one for a positive count; 0 or
  // negative (endless) as given.
  DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
  // Runs from the given target to the given start.
  DoSmoothInstruction& From();

  // One step; false once it has completed.
  bool MoveNext();
  // A routine that steps the instruction once per frame.
  static engine::RoutinePtr AsRoutine(std::shared_ptr<DoSmoothInstruction> instruction);

  engine::Vector3 startValue;
  engine::Vector3 current;
  engine::Vector3 target;
  float multiplier = 0;
  bool likeVector = false;
  bool unscaledTime = false;
  int loopCount = 0;
  bool likeYoyo = false;
  std::vector<std::function<void()>> complete;
  std::function<void(float)> changeFloat;
  std::function<void(engine::Vector3)> changeVector;

 private:
  void Advance();
};

}  // namespace KWO
