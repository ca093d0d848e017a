/*
 * Looks up the hint component on an object and starts, stops or shows it; a null object or a
 * missing component ends the call quietly.
 */
#include "game/classic/kit/hints.hpp"

#include "engine/core/scene_object.hpp"
#include "game/shell/tutorials/finger_finder.hpp"
#include "game/shell/tutorials/scaler_controller.hpp"
#include "game/shell/tutorials/test_scaling.hpp"

namespace classic {

void HintOn(const engine::SceneObject* object, bool reset_clickable) {
  auto* scaling = object ? object->get_component<KWO::TestScaling>() : nullptr;
  if (scaling) KWO::ScalerController::StartScale(scaling->ref_as<KWO::TestScaling>(), reset_clickable);
}

void StopPulse(const engine::SceneObject* object) {
  auto* scaling = object ? object->get_component<KWO::TestScaling>() : nullptr;
  if (!scaling) return;
  // Marked as clicked before the scaling is stopped.
  scaling->_isClicked = true;
  scaling->StopScaling();
}

void Finger(const engine::SceneObject* object, bool shown) {
  // The search includes inactive children, so a hidden finger can be found and shown again.
  auto* spot = object ? object->get_component_in_children<KWO::FingerFinder>(true) : nullptr;
  if (spot) spot->Activate(shown);
}

}  // namespace classic
