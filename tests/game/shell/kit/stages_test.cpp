/*
 * Checks a component that keeps an ordered list of stages, each a list of scene objects, and shows
 * one stage at a time. The fixture builds three stages, and the tests drive them by direct calls,
 * without stepping a frame, so the effects are immediate. Selection is read from the objects'
 * active flags, reordering from the names found at each index. Refused indices are recognised by
 * the exact text of the error thrown.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/errors.hpp"
#include "game/shell/kit/stages_for_gameobjects.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

using Zemblo::StageData;
using Zemblo::StagesForGameobjects;

// Three stages of one object each; `shared` belongs to stages 0 and 1.
class StagesTest : public ShellTest {
 protected:
  // The members are initialised before this body runs, so stages_ and shared_ already exist here.
  // Each stage's own object goes in first and shared_ second, which NameOfStage relies on.
  StagesTest() {
    for (int i = 0; i < 3; ++i) {
      objects_.push_back(&engine_.create_object("Stage" + std::to_string(i)));
      stages_.ListStages.push_back(StageData{{objects_.back()->ref()}});
    }
    stages_.ListStages[0].ListObjects.push_back(shared_.ref());
    stages_.ListStages[1].ListObjects.push_back(shared_.ref());
  }
  // Reports the objects by creation order, not by their current place in ListStages.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto* object : objects_) shown.push_back(object->active_self());
    return shown;
  }
  std::string NameOfStage(int index) const { return stages_.ListStages[index].ListObjects[0]->name(); }

  engine::SceneObject& shared_ = engine_.create_object("Shared");
  StagesForGameobjects& stages_ = engine_.create_object("Stages").add_component<StagesForGameobjects>();
  std::vector<engine::SceneObject*> objects_;
};

// Stage 1 must be switched on after the other stages are switched off. In the opposite order,
// switching off stage 0 would also hide the shared object that stage 1 needs.
TEST_F(StagesTest, SetActiveStageShowsOnlyTheChosenStageAndLogsIt) {
  stages_.SetActiveStage(2);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(shared_.active_self());
  EXPECT_TRUE(log_.contains("SetActiveStage : 2"));
  stages_.SetActiveStage(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(shared_.active_self()) << "switched off with stage 0, then on with stage 1";
}

// The first looping call shows stage 0, not stage 1, so the component starts out before the first
// stage. The fourth call wraps from 2 back to 0.
TEST_F(StagesTest, NextStageLoopCyclesFromStageZeroAndNextStageStopsAtTheLast) {
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    stages_.NextStageLoop();
    const auto now = Shown();
    // Turns the flags into the index of the first visible stage; if none were visible it would
    // give 3, which matches no expected value.
    shown.push_back(static_cast<int>(std::find(now.begin(), now.end(), true) - now.begin()));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));

  stages_.SetActiveStage(2);
  // SetActiveStage(2) has just logged its own line, so the log is emptied before checking that
  // NextStage adds none.
  log_.clear();
  stages_.NextStage();
  EXPECT_EQ(stages_._currentIndex, 2);
  EXPECT_FALSE(log_.contains("SetActiveStage"));
  stages_.SetActiveStage(0);
  stages_.NextStage();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

// The message names the index that failed. Moving stage 2 up names its target, 3, while moving
// stage 5 up names 5 itself, so the given index is checked before the target.
TEST_F(StagesTest, OutOfRangeIndicesThrowNamingTheOffendingIndex) {
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  const std::vector<Case> cases = {
      {[&] { stages_.SetActiveStage(3); }, "3 < 0 || 3 >= _listStages.Count"},
      {[&] { stages_.SetActiveStage(-1); }, "-1 < 0 || -1 >= _listStages.Count"},
      {[&] { stages_.StageIncreaseIndex(2); }, "3 < 0 || 3 > ListStages.Count - 1"},
      {[&] { stages_.StageDecreaseIndex(0); }, "-1 < 0 || -1 > ListStages.Count - 1"},
      {[&] { stages_.StageIncreaseIndex(5); }, "5 < 0 || 5 > ListStages.Count - 1"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      // Reached only when the call did not throw; without it a missing error would pass unnoticed.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const engine::IndexOutOfRangeError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  EXPECT_EQ(NameOfStage(2), "Stage2") << "a refused swap moves nothing";
}

// Starting from 0, 1, 2, raising index 0 gives 1, 0, 2, and lowering index 2 then gives 1, 2, 0.
// The second swap works on the already changed order.
TEST_F(StagesTest, SwapsExchangeNeighboursAndReturnTheNewIndex) {
  EXPECT_EQ(stages_.StageIncreaseIndex(0), 1);
  EXPECT_EQ(NameOfStage(0), "Stage1");
  EXPECT_EQ(NameOfStage(1), "Stage0");
  EXPECT_EQ(stages_.StageDecreaseIndex(2), 1);
  EXPECT_EQ(NameOfStage(1), "Stage2");
  EXPECT_EQ(NameOfStage(2), "Stage0");
}

}  // namespace
}  // namespace KWO::testing
