/*
 * Checks the pause panel as a small state machine driven by OpenSettingsPannel, ShowPannel and
 * clicks on a canvas blocker. Opening stops game time and sound at once, while closing restores
 * them only when the hide tween has finished. The tests step a few frames between calls and read
 * the panel's scale, the active flags, the time scale and the audio listener. They share a fixture
 * whose panel has already been hidden by enabling the controller. A separate test covers the scene
 * names in which the pause button is hidden.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/audio/audio_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/shell/pause/pause_controller.hpp"
#include "game/shell/pause/pause_init.hpp"
#include "service/core/ui/canvas_blocker.hpp"
#include "../shell_fixture.hpp"

namespace KWO::testing {
namespace {

// A pause controller with its panel and blocker; the panel's tweens take 0.2 s.
class PausePanelTest : public ShellTest {
 protected:
  // The panel and blocker are assigned while the holder is inactive, because the controller hides
  // both when it is enabled. One step then lets the first frame pass before the test starts.
  PausePanelTest() {
    pannel_ = static_cast<engine::ui::RectTransform&>(
                  engine_.create_object_with_transform<engine::ui::RectTransform>("Pannel", &holder_.transform())
                      .transform())
                  .ref_as<engine::ui::RectTransform>();
    controller_.pannel = pannel_;
    controller_.blocker = blocker_.ref();
    holder_.set_active(true);
    Step();
  }
  float Scale() const { return pannel_->local_scale().x; }
  // Paused and Running both test time and sound together, so a state with just one of them stopped
  // satisfies neither.
  bool Paused() { return engine_.time().time_scale() == 0 && engine_.audio().listener_paused(); }
  bool Running() { return engine_.time().time_scale() == 1 && !engine_.audio().listener_paused(); }
  bool PannelActive() const { return pannel_->object().active_self(); }

  // The declaration order matters: the controller and the blocker are built on this holder, so it
  // has to be initialised first.
  engine::SceneObject& holder_ = Inactive("Pause");
  PauseController& controller_ = holder_.add_component<PauseController>();
  engine::SceneObject& blocker_ = engine_.create_object("Blocker", &holder_.transform());
  engine::Ref<engine::ui::RectTransform> pannel_;
};

TEST_F(PausePanelTest, EnablingHidesThePanelAtOnce) {
  EXPECT_FALSE(controller_.pannel_shown);
  EXPECT_EQ(Scale(), 0);
  EXPECT_FALSE(PannelActive());
  EXPECT_FALSE(blocker_.active_self());
  EXPECT_TRUE(Running());
}

// The same call opens the panel and closes it again, depending on whether it is shown. Three steps
// are 0.3 s, enough for a 0.2 s tween; one step leaves the hide half done, with the panel still
// active and the game still paused.
TEST_F(PausePanelTest, OpeningPausesAtOnceAndClosingResumesWhenTheHideTweenEnds) {
  controller_.OpenSettingsPannel();
  EXPECT_TRUE(PannelActive());
  EXPECT_TRUE(blocker_.active_self());
  EXPECT_TRUE(Paused()) << "time and sound stop at once";
  Step(3);
  EXPECT_FLOAT_EQ(Scale(), 2) << "the show tween runs on unscaled time";
  EXPECT_TRUE(Paused());

  controller_.OpenSettingsPannel();
  // The blocker goes at once, ahead of the panel, which stays active until it has shrunk.
  EXPECT_FALSE(blocker_.active_self());
  Step();
  EXPECT_TRUE(Paused()) << "still paused while the panel shrinks";
  EXPECT_TRUE(PannelActive());
  Step(2);
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(Running());
  EXPECT_FALSE(PannelActive());
}

TEST_F(PausePanelTest, AShowDuringTheHideTweenKeepsThePanelAndThePause) {
  controller_.OpenSettingsPannel();
  Step(3);
  controller_.OpenSettingsPannel();
  Step();
  controller_.OpenSettingsPannel();  // the hide's completion still runs, and does nothing
  // Four steps go beyond the time at which the hide would have completed. Its completion must
  // respect that the panel is shown again, or it would resume the game under an open panel.
  Step(4);
  EXPECT_TRUE(controller_.pannel_shown);
  EXPECT_FLOAT_EQ(Scale(), 2);
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(PannelActive());
}

TEST_F(PausePanelTest, ABlockerClickClosesAndResetsTheTimeScaleEvenWhenHidden) {
  engine::SceneObject& catcher = engine_.create_object("Catcher");
  auto& canvas_blocker = catcher.add_component<CanvasBlocker>();
  // Half speed is neither paused nor normal, so it shows that closing sets 1 instead of restoring
  // an earlier value.
  engine_.time().set_time_scale(0.5F);
  engine::ui::PointerEventData click;
  canvas_blocker.on_pointer_click(click);
  Step(3);
  EXPECT_TRUE(Running()) << "closing always sets time scale 1";

  controller_.OpenSettingsPannel();
  Step(3);
  canvas_blocker.on_pointer_click(click);
  Step(3);
  EXPECT_FALSE(controller_.pannel_shown);
  EXPECT_TRUE(Running());

  holder_.set_active(false);
  // Called on the inactive controller to put pannel_shown at true, so that a click still being
  // heard would be seen as a change to false.
  controller_.ShowPannel(true, false);
  canvas_blocker.on_pointer_click(click);
  EXPECT_TRUE(controller_.pannel_shown) << "a disabled controller no longer listens";
}

// The direct path ends at scale 1, not at the tween's 2, and does not pause the game.
TEST_F(PausePanelTest, WithoutTweeningOnlyTheScaleAndActiveStatesChange) {
  controller_.ShowPannel(true, false);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(PannelActive());
  EXPECT_TRUE(blocker_.active_self());
  EXPECT_TRUE(Running());
}

// Adding the component to an active object reports a lock and switching the object off reports the
// unlock, in that order and once each.
TEST_F(PausePanelTest, CanvasBlockerAnnouncesLockingAndUnlocking) {
  std::vector<bool> locks;
  auto record = [&locks](bool locked) { locks.push_back(locked); };
  CanvasBlocker::OnCanvasLocked() += record;
  engine::SceneObject& catcher = engine_.create_object("Catcher");
  catcher.add_component<CanvasBlocker>();
  catcher.set_active(false);
  EXPECT_EQ(locks, (std::vector<bool>{true, false}));
}

// Scene names are compared exactly, including case and spaces: "main" hides the button but "Main"
// does not, and "MainMenu" with a trailing space does not either.
TEST(PauseInitTest, ThePauseButtonHidesInTheBootSplashAndMenuScenesOnly) {
  for (const char* scene : {"InitScene", "KWO_Splash", "Push", "MainMenu", "main"}) {
    EXPECT_TRUE(PauseInit::HidesPause(scene)) << scene;
  }
  for (const char* scene : {"Map", "Blin", "mainmenu", "Main", "MainMenu "}) {
    EXPECT_FALSE(PauseInit::HidesPause(scene)) << scene;
  }
}

}  // namespace
}  // namespace KWO::testing
