/*
 * Exercises the user interface around the pause: a panel that follows the pause state, buttons
 * that request it, and a blocker that reports clicks outside a dialog. Input goes in through the
 * Escape key, blocker clicks, button events or direct calls, and the tests read back the shared
 * pause state and what the panel shows. Frame lengths matter, since the panel opens and closes
 * over time and keeps running while the time scale is 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "engine/app/screen.hpp"
#include "engine/input/input_injector.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/pause/pause_button.hpp"
#include "service/core/pause/pause_panel.hpp"
#include "service/core/pause/pause_toggle_button.hpp"
#include "service/core/pause/toggle_button.hpp"
#include "service/core/ui/canvas_blocker.hpp"
#include "service/core/ui/update_app_button.hpp"

namespace KWO::testing {
namespace {

class PausePanelTest : public DialogFixture<PausePanel> {
 protected:
  void SetUp() override { Boot(); }
  // The frame is part of the setup: during it the panel notes the screen's sleep timeout, so a
  // test that cares about that value must set it before this call.
  PausePanel& Ready() {
    PausePanel& panel = MakePanel();
    Frames(1);
    return panel;
  }
  // Press and release each get a frame of their own, so that a second call is a new key press and
  // not a key still held.
  void PressEscape() {
    input_.key_down(engine::KeyCode::Escape);
    Frames(1, 0.05);
    input_.key_up(engine::KeyCode::Escape);
    Frames(1, 0.05);
  }
  engine::Screen& Screen() { return engine_.facts().screen(); }

  engine::InputInjector input_{engine_};
};

TEST_F(PausePanelTest, EscapeTogglesThePauseAndThePanelFollows) {
  PausePanel& panel = Ready();
  PressEscape();
  EXPECT_TRUE(PauseManager::pauseState());
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(engine_.time().time_scale(), 0.F);
  PressEscape();
  EXPECT_FALSE(PauseManager::pauseState());
  EXPECT_FALSE(panel.isVisible());
  // The panel counts as hidden as soon as the pause ends, but its objects stay until the closing
  // animation is over, so more frames must pass before they are checked.
  Frames(5, 0.05);
  EXPECT_FALSE(ObjectsShown(panel));
}

TEST_F(PausePanelTest, ABlockerClickUnpausesOnlyOnceTheOpeningIsOver) {
  PausePanel& panel = Ready();
  PauseManager::SetPause(true);
  // Three frames make 0.15 s, short of the 0.2 s opening, so this click has no effect. Four more
  // bring it to 0.35 s, beyond the 0.3 s that the opening and the earlier frame take together.
  Frames(3, 0.05);
  ClickBlocker(panel);
  EXPECT_TRUE(PauseManager::pauseState());
  Frames(4, 0.05);  // past 0.2 s and the 0.1 s frame before the opening
  ClickBlocker(panel);
  EXPECT_FALSE(PauseManager::pauseState());
  EXPECT_FALSE(panel.isVisible());
}

TEST_F(PausePanelTest, TheScreenStaysAwakeWhileThePanelShowsUnlessItNeverSleptAnyway) {
  struct Case {
    int before_first_frame;
    int while_shown;
    int after_hiding;
  };
  const Case cases[] = {
      {engine::kSleepTimeoutSystemSetting, engine::kSleepTimeoutNever, engine::kSleepTimeoutSystemSetting},
      {30, engine::kSleepTimeoutNever, 30},
      {engine::kSleepTimeoutNever, 45, 45},  // never at first: the panel never touches it again
  };
  for (const Case& c : cases) {
    Screen().set_sleep_timeout(c.before_first_frame);
    PausePanel& panel = Ready();
    // Changed only after the panel has noted the value "never". The 45 must then survive both
    // showing and hiding, which proves that the panel leaves the timeout alone.
    if (c.before_first_frame == engine::kSleepTimeoutNever) Screen().set_sleep_timeout(c.while_shown);
    PauseManager::SetPause(true);
    EXPECT_EQ(Screen().sleep_timeout(), c.while_shown) << c.before_first_frame;
    PauseManager::SetPause(false);
    EXPECT_EQ(Screen().sleep_timeout(), c.after_hiding) << c.before_first_frame;
    // Removed at once, so that the next round's pause meets a single panel, which notes the new
    // timeout afresh.
    engine_.destroy_immediate(panel.object());
  }
}

// A panel that goes away takes its ways to resume with it, so it ends the pause as it leaves;
// otherwise the game would stay at time scale 0.
TEST_F(PausePanelTest, DisablingThePanelWhilePausedUnpauses) {
  PausePanel& panel = Ready();
  PauseManager::SetPause(true);
  panel.set_enabled(false);
  EXPECT_FALSE(PauseManager::pauseState());
  EXPECT_EQ(engine_.time().time_scale(), 1.F);
  PressEscape();  // the key handler went with it
  EXPECT_FALSE(PauseManager::pauseState());
}

TEST_F(PausePanelTest, APauseDuringAFullscreenAdOpensThePanelOnceTheAdIsGone) {
  PausePanel& panel = Ready();
  AdsInterop::isFullscreenAdVisible(true);
  // The pause itself is accepted during the ad; only the showing of the panel is put off. It opens
  // as soon as the ad's flag falls, without waiting for a frame.
  PauseManager::SetPause(true);
  EXPECT_FALSE(panel.isVisible());
  AdsInterop::isFullscreenAdVisible(false);
  EXPECT_TRUE(panel.isVisible());
  // Six frames make 0.3 s, enough for the 0.2 s opening to end at full scale.
  Frames(6, 0.05);
  EXPECT_FLOAT_EQ(Scale(panel), 1.F);
}

TEST_F(PausePanelTest, TheApplicationPauseOfItsObjectPausesAndLocksWhenNotIgnored) {
  PausePanel& ignoring = Ready();
  // The panel ignores the application's pause by default, so this first request changes nothing.
  engine_.set_application_paused(true);
  EXPECT_FALSE(PauseManager::pauseState());
  ignoring.IgnoreApplicationPause(false);
  engine_.set_application_paused(true);
  EXPECT_TRUE(PauseManager::pauseState());
  // The panel passes the request on as one made by code, so it takes the lock and a later resume
  // by the system would not end the pause.
  EXPECT_FALSE(PauseManager::allowAppPause());
  EXPECT_TRUE(ignoring.isVisible());
}

}  // namespace
}  // namespace KWO::testing

namespace KWO::testing {
namespace {

class PauseButtonsTest : public ServiceTest {
 protected:
  void SetUp() override { Boot(); }
  // A button of type T made as authored: the component added to an object
  // that already has its button and animator.
  template <class T>
  T& MakeButton() {
    engine::SceneObject& object =
        engine_.create_object_with_transform<engine::ui::RectTransform>("Button", &ServiceContainer::canvas().transform());
    // Kept inactive while the parts are added, so that the component finds its button and animator
    // in place when it is enabled.
    object.set_active(false);
    auto& rect = static_cast<engine::ui::RectTransform&>(object.transform());
    // A corner pivot is set on purpose: the buttons move it to the centre, and a pivot already
    // there would hide whether they did.
    rect.set_pivot({0, 0});
    rect.set_size_delta({100, 40});
    object.add_component<engine::ui::Button>();
    object.add_component<engine::Animator>();
    T& button = object.add_component<T>();
    object.set_active(true);
    return button;
  }
};

// The animators need unscaled time because a pause sets the time scale to 0, which would freeze
// them. One button always asks for a pause, so its second click changes nothing; the other inverts
// the state at each click, here from paused to running and back.
TEST_F(PauseButtonsTest, PauseButtonsRequestTheirStateAndRunTheirAnimatorOnUnscaledTime) {
  auto& pause = MakeButton<PauseButton>();
  auto& toggle = MakeButton<PauseToggleButton>();
  EXPECT_EQ(pause.rectTransform->pivot(), (engine::Vector2{0.5F, 0.5F}));
  EXPECT_EQ(pause.object().get_component<engine::Animator>()->update_mode, engine::AnimatorUpdateMode::Unscaled);
  pause.button->on_click().invoke();
  EXPECT_TRUE(PauseManager::pauseState());
  pause.button->on_click().invoke();
  EXPECT_TRUE(PauseManager::pauseState());
  toggle.button->on_click().invoke();
  EXPECT_FALSE(PauseManager::pauseState());
  toggle.button->on_click().invoke();
  EXPECT_TRUE(PauseManager::pauseState());
}

// Keeps the values passed to the change callback in order, so a test can see which calls reached
// it.
class RecordingToggleButton final : public ToggleButton {
 public:
  std::vector<bool> heard;

 protected:
  void OnValueChanged(bool on) override { heard.push_back(on); }
};

TEST_F(PauseButtonsTest, AToggleButtonHearsOnlyRealChangesOfItsToggle) {
  engine::SceneObject& object =
      engine_.create_object_with_transform<engine::ui::RectTransform>("Switch", &ServiceContainer::canvas().transform());
  object.add_component<engine::ui::Toggle>();
  auto& button = object.add_component<RecordingToggleButton>();
  button.SetToggle(true);  // the toggle starts on
  button.SetToggle(false);
  button.SetToggle(false);
  button.SetToggle(true);
  // Four calls give two entries: the first and third repeat the value the toggle already has, so
  // no change is passed on for them.
  EXPECT_EQ(button.heard, (std::vector<bool>{false, true}));
}

TEST_F(ServiceTest, ACanvasBlockerAnnouncesItsLockAndItsClicks) {
  Boot();
  std::vector<std::string> heard;
  CanvasBlocker::OnCanvasLocked() +=
      WithToken<void(bool)>(&heard, [&heard](bool locked) { heard.emplace_back(locked ? "locked" : "unlocked"); });
  CanvasBlocker::OnClick() += WithToken<void()>(&heard, [&heard] { heard.emplace_back("click"); });
  // The lock is announced while the component is being added, so both subscriptions have to be in
  // place before this line.
  auto& blocker = engine_.create_object("Blocker").add_component<CanvasBlocker>();
  engine::ui::PointerEventData data;
  blocker.on_pointer_click(data);
  // Disabling the component is enough to release the lock; the object need not be destroyed.
  blocker.set_enabled(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"locked", "click", "unlocked"}));
}

TEST_F(ServiceTest, AnUpdateButtonHidesItselfAtCreation) {
  Boot();
  engine::SceneObject& object = engine_.create_object("Update");
  object.add_component<UpdateAppButton>();
  // No frame has run since the component was added, so it has switched its object off during the
  // adding itself.
  EXPECT_FALSE(object.active_self());
}

}  // namespace
}  // namespace KWO::testing
