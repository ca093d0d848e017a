/*
 * Moves a value toward its target at constant speed, one step per MoveNext call. The constructors
 * turn the duration into a speed, the setters adjust the run and return the instruction for
 * chaining, and AsRoutine drives MoveNext once per frame. Floats travel in the x component of a
 * vector, so both kinds share the arrival test and the loop logic.
 */
#include "service/core/utils/do_smooth_instruction.hpp"

#include <optional>

#include "engine/core/engine.hpp"
#include "engine/math/mathf.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO {

namespace {
// Compared with a squared length, so it stands for a distance of 1e-5.
constexpr float kReachedSqr = 1e-10F;
constexpr float kTinyDistance = 1e-45F;
}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration,
                                         std::function<void(float)> onChange)
    : startValue(current, 0, 0), current(current, 0, 0), target(target, 0, 0), changeFloat(std::move(onChange)) {
  if (duration > 0) {
    // The speed in units per second: from 2 to 10 in 4 seconds gives 2.
    multiplier = Utils::CalcMultiplier(current, target, duration);
  } else {
    // The multiplier stays 0, so the first MoveNext reports the target and completes, even when
    // loops were set.
    this->current = this->target;
  }
}

DoSmoothInstruction::DoSmoothInstruction(engine::Vector3 current, engine::Vector3 target, float duration,
                                         std::function<void(engine::Vector3)> onChange)
    : startValue(current), current(current), target(target), likeVector(true), changeVector(std::move(onChange)) {
  if (duration > 0) {
    multiplier = Utils::CalcMultiplier(current, target, duration);
  } else {
    this->current = target;
  }
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(std::function<void()> callback) {
  complete.push_back(std::move(callback));
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int count, bool yoyo) {
  // A positive count includes the first run: 3 leaves 2 repeats. Zero plays once, and a negative
  // count repeats without end.
  loopCount = count > 0 ? count - 1 : count;
  likeYoyo = yoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  // Swapping the ends keeps the distance, so the speed from the constructor still holds. The start
  // value must follow, because loops return to it.
  std::swap(current, target);
  startValue = current;
  return *this;
}

void DoSmoothInstruction::Advance() {
  const engine::Time& time = engine::Engine::current().time();
  const float step = (unscaledTime ? time.unscaled_delta_time() : time.delta_time()) * multiplier;
  if (likeVector) {
    const float distance = engine::Vector3::distance(current, target);
    current = distance <= step || distance < kTinyDistance ? target : engine::Vector3::move_towards(current, target, step);
  } else {
    current.x = engine::mathf::move_towards(current.x, target.x, step);
  }
}

bool DoSmoothInstruction::MoveNext() {
  if (multiplier != 0) Advance();
  if (changeFloat) changeFloat(current.x);
  if (changeVector) changeVector(current);
  // Tested after the change callbacks, so they receive the final value before any completion
  // callback runs.
  if ((current - target).sqr_magnitude() >= kReachedSqr) return true;
  if (loopCount == 0 || multiplier == 0) {
    for (const auto& callback : complete) callback();
    return false;
  }
  if (likeYoyo) {
    // The ends trade places: after a run from 0 to 10 the start becomes 10 and the target 0, and
    // the next run goes back from the current value.
    target = std::exchange(startValue, current);
  } else {
    current = startValue;
  }
  // A negative count is left alone and so never reaches the 0 that ends the run.
  if (loopCount > 0) --loopCount;
  return true;
}

}  // namespace KWO

namespace KWO {

engine::RoutinePtr DoSmoothInstruction::AsRoutine(std::shared_ptr<DoSmoothInstruction> instruction) {
  // The captured shared pointer keeps the instruction alive as long as the routine exists.
  return engine::make_step_routine([instruction]() -> std::optional<engine::Yield> {
    if (!instruction->MoveNext()) return std::nullopt;
    return engine::next_frame();
  });
}

}  // namespace KWO
