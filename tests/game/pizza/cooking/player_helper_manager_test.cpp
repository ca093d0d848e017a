/*
 * Exercises the one finger hint and the one current helper step, both reached through static calls
 * on PlayerHelperManager. The tests show a finger, read it back with FingerTutorial and check
 * whether it plays, while a counting step records how often activity restores it. A step has to be
 * set as the current item before activity is raised, or nothing is counted.
 */
#include <memory>

#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/kit/i_helper_item.hpp"
#include "game/pizza/kit/player_activity.hpp"
#include "game/shell/tutorials/finger_fixture.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Vorlo::IHelperItem;

// A step that counts the child's activity it is told about.
class CountingStep : public engine::Script, public IHelperItem {
 public:
  // Only OnRestoreHelper raises this and the other hooks do nothing, so a value of 1 means exactly
  // one restore.
  int restored = 0;
  void AddActiveHelper(Handler) override {}
  void RemoveActiveHelper(const Handler&) override {}
  void AddRestoreHelper(Handler) override {}
  void RemoveRestoreHelper(const Handler&) override {}
  void AddInactiveHelper(Handler) override {}
  void RemoveInactiveHelper(const Handler&) override {}
  void ShowTip() override {}
  void OnRestoreHelper() override { ++restored; }
  void StopTip() override {}
  void DoInsteadPlayer() override {}
};

class PlayerHelperTest : public KWO::testing::FingerTest {
 protected:
  static PlayerHelperManager::Primitives OneTap() {
    return {std::make_shared<KWO_Tutorials::Tap>(engine::Vector3{1, 2, 0})};
  }
};

TEST_F(PlayerHelperTest, ANewFingerReplacesTheShownOneAndHidingTwiceIsHarmless) {
  PlayerHelperManager::ShowFinger(OneTap());
  const auto first = PlayerHelperManager::FingerTutorial();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsPlaying());
  // Lets the first finger run for a few frames, so the next call replaces one in mid-play.
  StepFine(5);
  PlayerHelperManager::ShowFinger(OneTap(), 2);
  const auto second = PlayerHelperManager::FingerTutorial();
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
  PlayerHelperManager::HideFinger();
  PlayerHelperManager::HideFinger();
  EXPECT_FALSE(second->IsPlaying());
  StepFine(5);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

TEST_F(PlayerHelperTest, TheChildsActivityRestoresTheCurrentStepAndHidesTheFinger) {
  engine::SceneObject& object = engine_.create_object("Step");
  auto& step = object.add_component<CountingStep>();
  PlayerHelperManager::SetCurrentHelperItem(step.ref());
  PlayerHelperManager::ShowFinger(OneTap());
  Game::Scripts::Vorlo::PlayerActivity::OnPlayerActive();
  EXPECT_EQ(step.restored, 1);
  EXPECT_FALSE(PlayerHelperManager::FingerTutorial()->IsPlaying());

  // The step is destroyed while it is still the current item. From here on the reference must not
  // be read, so the log is the only thing left to check.
  engine_.destroy(object);
  StepFine();
  Game::Scripts::Vorlo::PlayerActivity::OnPlayerActive();  // a dead step is skipped
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

TEST_F(PlayerHelperTest, TheVoiceTimedHintHoldsOnTheToolForTheLinesTimeLeft) {
  KWO::LocalizationManager::AddSound(engine::make_silence("line", 2.7, 48000, 1), false);
  engine::Transform& tool = Marker("Tool", {3, 1, 0});
  PlayerHelperManager::ShowVoiceTimedHint("line", tool.ref_as<engine::Transform>(),
                                          std::make_shared<KWO_Tutorials::Tap>(engine::Vector3{0, 0, 0}));
  const auto tutorial = PlayerHelperManager::FingerTutorial();
  // The hold on the tool comes first and the tap passed in comes second.
  ASSERT_EQ(tutorial->primitiveList.size(), 2U);
  auto* hold = dynamic_cast<KWO_Tutorials::TapNHold*>(tutorial->primitiveList[0].get());
  ASSERT_NE(hold, nullptr);
  // No frame runs between adding the 2.7 s clip and asking for the hint, so the time left is the
  // full length.
  EXPECT_NEAR(hold->duration, 2.7F, 1e-3F);
  EXPECT_EQ(hold->parent.get(), &tool);
  EXPECT_EQ(tutorial->loops, 2);
  EXPECT_TRUE(tutorial->IsPlaying());
}

}  // namespace
}  // namespace pizza_testing
