/*
 * Hands scaling over from one object to the next, remembering the current one per engine.
 */
#include "game/shell/tutorials/scaler_controller.hpp"

#include "engine/core/engine.hpp"

namespace KWO {

engine::Ref<TestScaling>& ScalerController::_prevObject() {
  return engine::Engine::current().module_state<State>()._prevObject;
}

void ScalerController::StartScale(const engine::Ref<TestScaling>& nextObject, bool isResetClickable) {
  // Runs before the null check, so a null nextObject still stops the previous object.
  if (const auto& previous = _prevObject()) previous->StopScaling();
  if (isResetClickable && nextObject) nextObject->ResetClickable();
  if (!nextObject) return;
  nextObject->isScaling = true;
  _prevObject() = nextObject;
}

}  // namespace KWO
