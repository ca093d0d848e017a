/*
 * Tests the helper that gives hints to an idle player, along with the tween registry and the
 * activity event of the same kit. A fake step raises the active, restore and inactive events that
 * HelperItem listens to, and records the calls the helper makes in return. Time advances in whole
 * frames, so waits end about 0.2 s before or after an expected timeout instead of exactly on it.
 */
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "game/pizza/kit/helper_item.hpp"
#include "game/pizza/kit/player_activity.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "game/pizza/pizza_fixture.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Vorlo::HelperItem;
using Game::Scripts::Vorlo::IHelperItem;
namespace QVirtual = Game::Scripts::Vorlo::QVirtual;
namespace PlayerActivity = Game::Scripts::Vorlo::PlayerActivity;

// A hint giver that records what the helper asks of it.
class FakeStep : public engine::Script, public IHelperItem {
 public:
  // The helper subscribes to these through the Add methods; the tests raise them to play the part
  // of the cooking step.
  engine::Event<> active, restore, inactive;
  std::vector<std::string> calls;

  void AddActiveHelper(Handler handler) override { active.add(std::move(handler)); }
  void RemoveActiveHelper(const Handler& handler) override { active.remove(handler); }
  void AddRestoreHelper(Handler handler) override { restore.add(std::move(handler)); }
  void RemoveRestoreHelper(const Handler& handler) override { restore.remove(handler); }
  void AddInactiveHelper(Handler handler) override { inactive.add(std::move(handler)); }
  void RemoveInactiveHelper(const Handler& handler) override { inactive.remove(handler); }
  void ShowTip() override { calls.push_back("ShowTip"); }
  void OnRestoreHelper() override { restore.raise(); }
  void StopTip() override { calls.push_back("StopTip"); }
  void DoInsteadPlayer() override { calls.push_back("DoInsteadPlayer"); }
};

class IdleTipsTest : public PizzaTest {
 protected:
  IdleTipsTest() {
    engine::SceneObject& object = engine_.create_object("Step");
    // Inactive until helperItem is set, because the helper checks and uses that reference when it
    // is activated.
    object.set_active(false);
    step_ = &object.add_component<FakeStep>();
    helper_ = &object.add_component<HelperItem>();
    helper_->helperItem = step_->ref();
    object.set_active(true);
    helper_->TimeOut += [this] { ++timeouts_; };
  }
  // Steps until `seconds` have passed (rounded to whole frames).
  void Wait(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
  int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(step_->calls, call)); }

  FakeStep* step_ = nullptr;
  HelperItem* helper_ = nullptr;
  int timeouts_ = 0;
};

TEST_F(IdleTipsTest, TheFirstTipComesAfterSixSecondsAndShowsAgainThreeSecondsLater) {
  step_->active.raise();
  Wait(5.8);
  EXPECT_EQ(timeouts_, 0);
  Wait(0.4);
  EXPECT_EQ(timeouts_, 1);
  EXPECT_EQ(step_->calls, std::vector<std::string>{"ShowTip"});
  // Reaches 9.2 s, just past the repeat that is due 3 s after the tip at 6 s. A repeat is not a
  // timeout, so timeouts_ does not grow with it.
  Wait(3.0);
  EXPECT_EQ(step_->calls, (std::vector<std::string>{"ShowTip", "ShowTip"}));
  Wait(3.2);  // the next timeout stops the showing tip first
  EXPECT_EQ(timeouts_, 2);
  EXPECT_EQ(step_->calls, (std::vector<std::string>{"ShowTip", "ShowTip", "StopTip", "ShowTip"}));
}

TEST_F(IdleTipsTest, ThreeTipsThenOneActForTheChildThenItStops) {
  helper_->delayBetweenTips = 1.0F;  // a timeout every 4 s
  int acts = 0;
  helper_->DoInsteadPlayer += [&] { ++acts; };
  step_->active.raise();
  // 16.6 s in all: the timeouts at 4, 8 and 12 s give tips, and the one at 16 s acts for the
  // player. The fifth, at 20 s, falls in the next wait and switches the helper off.
  Wait(4 * 4.1 + 0.2);
  EXPECT_EQ(Count("ShowTip"), 6);  // three tips, each shown twice
  EXPECT_EQ(Count("DoInsteadPlayer"), 1);
  EXPECT_EQ(acts, 1);
  EXPECT_TRUE(helper_->isActive);
  Wait(4.2);
  EXPECT_FALSE(helper_->isActive);
  EXPECT_EQ(timeouts_, 5);
  Wait(10);
  EXPECT_EQ(timeouts_, 5);

  // Activation does not reset the count of tips given, so the next timeout ends the helper without
  // another tip or act.
  step_->active.raise();  // active again, and it stops at its next timeout
  Wait(4.2);
  EXPECT_EQ(timeouts_, 6);
  EXPECT_FALSE(helper_->isActive);
  EXPECT_EQ(Count("DoInsteadPlayer"), 1);
}

TEST_F(IdleTipsTest, TheChildActingStopsTheTipAndRestartsTheFullDelay) {
  step_->active.raise();
  Wait(6.2);
  ASSERT_EQ(timeouts_, 1);
  step_->OnRestoreHelper();
  EXPECT_EQ(step_->calls, (std::vector<std::string>{"ShowTip", "StopTip"}));
  // Runs from 6.2 s to 12 s. The repeat due at 9 s would fall in this span, so unchanged calls
  // show that it was cancelled; the restarted timer ends at about 12.2 s.
  Wait(5.8);  // the repeat was killed and the timer is full again
  EXPECT_EQ(step_->calls, (std::vector<std::string>{"ShowTip", "StopTip"}));
  EXPECT_EQ(timeouts_, 1);
  Wait(0.4);
  EXPECT_EQ(timeouts_, 2);

  step_->inactive.raise();
  EXPECT_FALSE(helper_->isActive);
  EXPECT_EQ(step_->calls.back(), "StopTip");
  step_->restore.raise();  // no tip showing: nothing to stop
  EXPECT_EQ(Count("StopTip"), 2);
}

TEST_F(IdleTipsTest, APausedGameShowsNoTips) {
  step_->active.raise();
  // Frames still run but game time stands still, so the 20 s do not count and the full 6 s are
  // needed afterwards.
  engine_.time().set_time_scale(0);
  Wait(20);
  EXPECT_EQ(timeouts_, 0);
  engine_.time().set_time_scale(1);
  Wait(6.2);
  EXPECT_EQ(timeouts_, 1);
}

TEST_F(PizzaTest, AHelperWithoutAHintGiverIsASetUpError) {
  engine::SceneObject& object = engine_.create_object("Step");
  object.set_active(false);
  auto& other = object.add_component<HelperItem>();
  auto& helper = object.add_component<HelperItem>();
  // Another HelperItem is a valid component but does not implement IHelperItem, so the cast made
  // at activation fails and is logged.
  helper.helperItem = other.ref();
  object.set_active(true);
  EXPECT_TRUE(log_.contains("Invalid cast the Game.Scripts.Vorlo.HelperItem to IHelperItem."));
}

TEST_F(PizzaTest, TheRegistryKillsItsActiveTweensWithoutCompletingThem) {
  QVirtual::KillAll();  // an empty registry: nothing happens
  // The callbacks add 1, 10 and 100, so the sum tells which of them ran: 101 means done and
  // finished but not pending. KillTween with true completes a running tween, while KillAll drops
  // pending without its callback.
  int completed = 0;
  auto done = QVirtual::DelayedCall(0.1F, [&] { ++completed; }, false);
  auto pending = QVirtual::DelayedCall(5.0F, [&] { completed += 10; }, true);
  auto finished = QVirtual::DelayedCall(5.0F, [&] { completed += 100; }, true);
  Step(3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(QVirtual::TweenQueue().size(), 3U);  // finished ones stay until KillAll

  QVirtual::KillTween(finished, true);
  EXPECT_EQ(completed, 101);
  EXPECT_EQ(QVirtual::TweenQueue().count(finished), 1U);
  QVirtual::KillTween(done, true);  // no longer active: ignored
  EXPECT_EQ(completed, 101);

  QVirtual::KillAll();
  EXPECT_FALSE(pending.is_active());
  EXPECT_EQ(completed, 101);
  EXPECT_TRUE(QVirtual::TweenQueue().empty());
}

TEST_F(PizzaTest, PlayerActivityReachesItsSubscribers) {
  PlayerActivity::OnPlayerActive();  // none yet
  int pings = 0;
  // Held in a variable because the same delegate is needed to unsubscribe. It refers to the local
  // pings, so it must be removed before the test returns.
  engine::Delegate<void()> listener([&] { ++pings; });
  PlayerActivity::PlayerActive() += listener;
  PlayerActivity::OnPlayerActive();
  PlayerActivity::PlayerActive() -= listener;
  PlayerActivity::OnPlayerActive();
  EXPECT_EQ(pings, 1);
}

}  // namespace
}  // namespace pizza_testing
