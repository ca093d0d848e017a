/*
 * Moves one helper object around its targets with a coroutine that shows it, waits, hides it and
 * waits again. ShowFinger sets IsShow and starts that coroutine; HideFinger clears the flag, stops
 * the routines and deactivates the helper. Both removal methods hide first, so the caller has to
 * call ShowFinger again to go on with the targets that remain.
 */
#include "game/shell/tutorials/help_finger_controller.hpp"

#include <algorithm>

#include "engine/core/routine.hpp"

namespace KWO {

void HelpFingerController::awake() {
  IsShow = false;
  auto* skeleton =
      _fingerHelper ? _fingerHelper->get_component<engine::skeleton::SkeletonAnimation>() : nullptr;
  if (skeleton) _state = skeleton->ref_as<engine::skeleton::SkeletonAnimation>();
}

void HelpFingerController::start() {
  SetHelperActive(false);
}

void HelpFingerController::SetHelperActive(bool active) {
  if (_fingerHelper) _fingerHelper->set_active(active);
}

void HelpFingerController::ShowFinger() {
  IsShow = true;
  // With an empty list, the loop in Visiting would make no visits and so spin without yielding.
  if (!_listTargets.empty()) start_routine(engine::routine(Visiting(kEveryTarget, {})));
}

void HelpFingerController::ShowFinger(int index, engine::Vector3 pos) {
  IsShow = true;
  start_routine(engine::routine(Visiting(index, pos)));
}

void HelpFingerController::HideFinger() {
  IsShow = false;
  stop_all_routines();
  SetHelperActive(false);
}

void HelpFingerController::RemoveIndex(int index) {
  HideFinger();
  if (index >= 0 && static_cast<std::size_t>(index) < _listTargets.size()) {
    _listTargets.erase(_listTargets.begin() + index);
  }
}

// Removes just the first entry equal to t. The finger is hidden even when nothing matches.
void HelpFingerController::RemoveIndexByTransform(const engine::Ref<engine::Transform>& t) {
  HideFinger();
  const auto found = std::find(_listTargets.begin(), _listTargets.end(), t);
  if (found != _listTargets.end()) _listTargets.erase(found);
}

void HelpFingerController::ShowAt(const engine::Vector3& position) {
  if (!_fingerHelper) return;
  _fingerHelper->transform().set_position(position);
  _fingerHelper->set_active(true);
  if (_state && !_animStateName.empty()) {
    _state->initialize();
    if (_state->state()) _state->state()->set_animation(0, _animStateName, _isLoop);
  }
}

engine::Coroutine HelpFingerController::Visiting(int only, engine::Vector3 offset) {
  while (IsShow) {
    // Counted afresh on each pass: three targets give three visits, while a fixed index gives one.
    // The list can change during the waits.
    const std::size_t visits = only < 0 ? _listTargets.size() : 1;
    for (std::size_t i = 0; i < visits; ++i) {
      const auto& target = _listTargets.at(only < 0 ? i : static_cast<std::size_t>(only));
      // A target that is gone is not shown, but its turn still takes both waits.
      if (target) ShowAt(target->position() + offset);
      const engine::Yield show = engine::wait_seconds(_showTimeOnEach);
      co_yield show;
      // Checked after both waits, so clearing IsShow alone also ends the routine when it next
      // resumes.
      if (!IsShow) co_return;
      SetHelperActive(false);
      const engine::Yield cooldown = engine::wait_seconds(_cooldownBetweenTargets);
      co_yield cooldown;
      if (!IsShow) co_return;
    }
  }
}

}  // namespace KWO
