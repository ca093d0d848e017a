/*
 * Drives the quit dialogue with injected Escape presses and with direct calls, and watches the
 * warning panel, its text and the engine's quit request. A press opens the panel, a second one
 * closes it, and presses have no effect while a scene transition runs. Other tests cover the three
 * ways to answer, the localized text with its fallback, and how the menu shares key presses with
 * other listeners.
 */
#include "service/core/input/quit_menu.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialog_fixture.hpp"
#include "engine/input/input_injector.hpp"
#include "scene_test_support.hpp"
#include "service/core/input/key_listener.hpp"
#include "service/core/localization/localization_state.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/pause/pause_panel.hpp"
#include "service/core/scenes/warning_panel.hpp"

namespace KWO::testing {
namespace {

using engine::KeyCode;

class QuitMenuTest : public DialogFixture<PausePanel, LoaderFixture> {
 protected:
  QuitMenu& Menu() { return engine_.create_object("QuitMenu").add_component<QuitMenu>(); }
  void PressEscape() {
    // The key is held for one frame and released after it, so that each call counts as a fresh
    // press.
    input_.key_down(KeyCode::Escape);
    Frames(1);
    input_.key_up(KeyCode::Escape);
  }
  engine::InputInjector input_{engine_};
};

TEST_F(QuitMenuTest, BackOpensBackClosesAndTheClosingPanelSwallowsPressesUntilItIsGone) {
  const QuitMenu& menu = Menu();
  PressEscape();
  ASSERT_TRUE(WarningPanel::IsShown());
  const WarningPanel& panel = *menu.panel;
  EXPECT_EQ(panel.warning_text->text(), "Do you want to quit ?");
  PressEscape();
  EXPECT_FALSE(WarningPanel::IsShown());
  // Disposal is immediate but the object lives on for a few frames, which is why the next press
  // neither closes nor opens anything.
  EXPECT_TRUE(panel.IsDisposed());
  PressEscape();  // 0.1 s after the close: the panel still exists
  EXPECT_FALSE(WarningPanel::IsShown());
  Frames(5);
  EXPECT_FALSE(menu.panel);
  PressEscape();
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_FALSE(engine_.facts().quit_requested());
}

TEST_F(QuitMenuTest, BackDuringATransitionDoesNothing) {
  Menu();
  SceneLoaderBase::SwitchToScene("Map", 0.5F);
  // The frame inside this press falls well within the 0.5 s transition, so the menu hears the key
  // while the loader is busy.
  PressEscape();
  EXPECT_FALSE(WarningPanel::IsShown());
  RunTransition();
  Menu();  // the menu of the scene that came
  PressEscape();
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(QuitMenuTest, AcceptQuitsAndStaysWhileCancelAndTheBackgroundClose) {
  struct Case {
    void (*answer)(WarningPanel&);
    bool quits;
  };
  const Case cases[] = {
      {[](WarningPanel& panel) { panel.accept_button->on_click().invoke(); }, true},
      {[](WarningPanel& panel) { panel.cancel_button->on_click().invoke(); }, false},
      {[](WarningPanel& panel) {
         engine::ui::PointerEventData data;
         // The panel itself receives background clicks, so the event goes straight to it and not
         // to a button.
         panel.on_pointer_click(data);
       },
       false},
  };
  QuitMenu& menu = Menu();
  for (const Case& c : cases) {
    // The request outlives a case: without the reset, the accept in the first case would make the
    // later ones read true.
    engine_.facts().reset_quit_request();
    // Accept leaves its panel open, so it is closed here before the next case opens its own. On
    // the first pass there is nothing to hide.
    menu.HideDialogue();
    menu.ShowQuitDialogue();
    ASSERT_TRUE(menu.panel);
    c.answer(*menu.panel);
    EXPECT_EQ(engine_.facts().quit_requested(), c.quits);
    EXPECT_EQ(WarningPanel::IsShown(), c.quits) << "accept leaves the panel, the others close it";
  }
}

TEST_F(QuitMenuTest, TheTextComesFromTheTableKeyWhenTheTableHasIt) {
  auto table = std::make_shared<LocalizationText>();
  table->data = {{"quit_dialogue", "Leave the kitchen?"}};
  LocalizationState::Current().localization_text = table;
  QuitMenu& menu = Menu();
  menu.ShowQuitDialogue();
  EXPECT_EQ(menu.panel->warning_text->text(), "Leave the kitchen?");
  menu.HideDialogue();
  EXPECT_FALSE(menu.panel);
  // A key the table lacks must give the built-in English text, not an empty one or the key itself.
  menu.localizationKey = "no_such_key";
  Frames(6);
  menu.ShowQuitDialogue();
  EXPECT_EQ(menu.panel->warning_text->text(), "Do you want to quit ?");
}

TEST_F(QuitMenuTest, DisablingRemovesOnlyItsOwnHandler) {
  std::vector<KeyCode> heard;
  // The recorder uses the fixture as its token, a different identity from the menu's handler. If
  // disabling the menu cleared the whole event, heard would stay empty.
  KeyListener::OnKeyPressed() +=
      WithToken<void(KeyCode)>(this, [&heard](KeyCode key) { heard.push_back(key); });
  QuitMenu& menu = Menu();
  menu.set_enabled(false);
  PressEscape();
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_EQ(heard.size(), 1u);
  menu.set_enabled(true);
  PressEscape();
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(QuitMenuTest, WithAPausePanelInTheSceneOneBackPressReachesBoth) {
  MakePanel();
  Menu();
  Frames(1);
  PressEscape();
  // Neither listener uses up the press: one Escape both pauses the game and opens the quit
  // dialogue.
  EXPECT_TRUE(PauseManager::pauseState());
  EXPECT_TRUE(WarningPanel::IsShown());
}

}  // namespace
}  // namespace KWO::testing
