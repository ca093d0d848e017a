#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"

namespace Zemblo {

// One look of a thing: the objects shown together.
struct StageData {
  std::vector<engine::Ref<engine::SceneObject>> ListObjects;
};

// Shows one stage of several: every stage's objects off, then the chosen
// stage's on, so an object shared by two stages ends as the chosen one says.
class StagesForGameobjects : public engine::Script {
 public:
  std::vector<StageData> ListStages;
  int _currentIndex = 0;

  // IndexOutOfRangeError outside the list.
  void SetActiveStage(int index);
  void NextStage();
  // Each call shows the next stage in a cycle, the first call stage 0.
  void NextStageLoop();
  void TurnOffAll();
  void TurnOnByIndex(int index);
  // Swap the stage with its neighbour; IndexOutOfRangeError when it or the
  // neighbour is outside the list (naming the offending index).
  int StageIncreaseIndex(int currentIndex);
  int StageDecreaseIndex(int currentIndex);

 private:
  int Count() const { return static_cast<int>(ListStages.size()); }
  void SetStageActive(int index, bool active);
  int SwapWith(int currentIndex, int partner);
};

}  // namespace Zemblo
