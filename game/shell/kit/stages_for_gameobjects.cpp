/*
 * Switches between groups of objects and lets the groups be reordered. SetActiveStage turns every
 * stage off, turns the chosen one on and records its index; NextStage and NextStageLoop both go
 * through it. The two reorder methods end in SwapWith, which returns the moved stage's new index.
 */
#include "game/shell/kit/stages_for_gameobjects.hpp"

#include <fmt/format.h>

#include <utility>

#include "engine/core/errors.hpp"
#include "engine/log/log.hpp"

namespace Zemblo {

namespace {

void CheckMoveIndex(int index, int count) {
  if (index < 0 || index > count - 1) {
    throw engine::IndexOutOfRangeError(fmt::format("{0} < 0 || {1} > ListStages.Count - 1", index, index));
  }
}

}  // namespace

void StagesForGameobjects::SetActiveStage(int index) {
  // Checked before anything is switched, so a bad index leaves the objects as they were.
  if (index < 0 || index >= Count()) {
    throw engine::IndexOutOfRangeError(fmt::format("{0} < 0 || {1} >= _listStages.Count", index, index));
  }
  engine::log_info(fmt::format("SetActiveStage : {}", index));
  TurnOffAll();
  TurnOnByIndex(index);
  _currentIndex = index;
}

void StagesForGameobjects::NextStage() {
  // At the last stage the call does nothing.
  if (_currentIndex + 1 < Count()) SetActiveStage(_currentIndex + 1);
}

void StagesForGameobjects::NextStageLoop() {
  if (_currentIndex < 0 || _currentIndex >= Count()) _currentIndex = 0;
  // An empty list throws here, so the modulo below never divides by zero.
  SetActiveStage(_currentIndex);
  // The index now names the stage to show next, not the one shown: with 3 stages, repeated calls
  // show 0, 1, 2, 0.
  _currentIndex = (_currentIndex + 1) % Count();
}

void StagesForGameobjects::TurnOffAll() {
  for (int index = 0; index < Count(); ++index) SetStageActive(index, false);
}

void StagesForGameobjects::TurnOnByIndex(int index) { SetStageActive(index, true); }

void StagesForGameobjects::SetStageActive(int index, bool active) {
  for (const auto& object : ListStages.at(static_cast<std::size_t>(index)).ListObjects) {
    if (object) object->set_active(active);
  }
}

int StagesForGameobjects::StageIncreaseIndex(int currentIndex) { return SwapWith(currentIndex, currentIndex + 1); }

int StagesForGameobjects::StageDecreaseIndex(int currentIndex) { return SwapWith(currentIndex, currentIndex - 1); }

int StagesForGameobjects::SwapWith(int currentIndex, int partner) {
  // Both indexes are checked before the swap, so a failure leaves the order unchanged.
  CheckMoveIndex(currentIndex, Count());
  CheckMoveIndex(partner, Count());
  std::swap(ListStages[static_cast<std::size_t>(currentIndex)], ListStages[static_cast<std::size_t>(partner)]);
  return partner;
}

}  // namespace Zemblo
