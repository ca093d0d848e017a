/*
 * Checks two ways of leaving a scene: clicking a button and pressing Escape. The helpers build the
 * component on a bare object and feed it a pointer event or an injected key, and the outcome is
 * read from the scene loader's shared state. In both components a scene given by name wins over
 * the enum target.
 */
#include "engine/input/input_injector.hpp"
#include "engine/ui/button.hpp"
#include "game/shell/scenes/go_to_scene_button.hpp"
#include "game/shell/scenes/switch_back_to_scene.hpp"
#include "service/core/analytics/analytics_manager.hpp"
#include "service/core/input/key_listener.hpp"
#include "shell_fixture.hpp"

namespace KWO::testing {
namespace {

using SceneManagement::GoToSceneButton;
using SceneManagement::SwitchBackToScene;

class GoToSceneButtonTest : public ShellTest {
 protected:
  // The Button goes on first, so it is already there with its interactable flag when
  // GoToSceneButton joins the same active object.
  GoToSceneButton& MakeButton(bool interactable = true) {
    engine::SceneObject& object = engine_.create_object("Go");
    object.add_component<engine::ui::Button>().set_interactable(interactable);
    return object.add_component<GoToSceneButton>();
  }
  // Calls the handler directly, without the UI's event routing, so ignoring a click on a disabled
  // button has to be the component's own doing.
  void Click(GoToSceneButton& button) {
    engine::ui::PointerEventData data;
    button.on_pointer_click(data);
  }
};

TEST_F(GoToSceneButtonTest, SafeTargetBeatsTarget) {
  GoToSceneButton& button = MakeButton();
  button.safeTarget = "Map";
  button.target = Scenes::CookBook;
  Click(button);
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "Map");
  RunTransition();
  EXPECT_EQ(Active(), "Map");
}

TEST_F(GoToSceneButtonTest, AnEmptySafeTargetGoesToTargetAndResetsTheGameModeWhenAsked) {
  AnalyticsManager::game_mode() = 3;
  GoToSceneButton& keep = MakeButton();
  keep.target = Scenes::CookBook;
  Click(keep);
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "CookBook");
  EXPECT_EQ(AnalyticsManager::game_mode(), 3);
  // The first transition must end before the second click, because the loader refuses a switch
  // while one is running.
  RunTransition();
  GoToSceneButton& reset = MakeButton();
  reset.target = Scenes::Map;
  reset.resetGameMode = true;
  Click(reset);
  // Read before any frame of the new transition, so the reset belongs to the click itself.
  EXPECT_EQ(AnalyticsManager::game_mode(), 0);
}

TEST_F(GoToSceneButtonTest, ANonInteractableButtonSwallowsTheClick) {
  GoToSceneButton& button = MakeButton(false);
  button.target = Scenes::Map;
  button.resetGameMode = true;
  // A value other than 0, so that an unwanted reset would show.
  AnalyticsManager::game_mode() = 2;
  Click(button);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(AnalyticsManager::game_mode(), 2);
}

class SwitchBackToSceneTest : public ShellTest {
 protected:
  SwitchBackToScene& MakeSwitch(Scenes target, std::string scene_name = {}) {
    // The object stays inactive until both targets are set, so the component wakes with its final
    // values.
    engine::SceneObject& object = Inactive("Back");
    auto& back = object.add_component<SwitchBackToScene>();
    back.target_scene = target;
    back.sceneName = std::move(scene_name);
    object.set_active(true);
    return back;
  }
  // Holds the key for one frame. The release gets no frame of its own here.
  void Press(engine::KeyCode key) {
    input_.key_down(key);
    Step();
    input_.key_up(key);
  }
  engine::InputInjector input_{engine_};
};

TEST_F(SwitchBackToSceneTest, EscapeSwitchesToTheTargetAndASecondPressDuringTheTransitionDoesNothing) {
  MakeSwitch(Scenes::Map);
  Press(engine::KeyCode::Escape);
  ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
  const TransitionPtr first = SceneLoaderBase::GetTransitionHandler();
  Press(engine::KeyCode::Escape);
  EXPECT_EQ(SceneLoaderBase::GetTransitionHandler(), first);
  // The loader logs this error when it refuses a switch, so its absence shows that the second
  // press did not reach the loader at all.
  EXPECT_FALSE(log_.contains(engine::LogLevel::Error, "There is still a transition"));
  RunTransition();
  EXPECT_EQ(Active(), "Map");
}

TEST_F(SwitchBackToSceneTest, OtherKeysAreIgnoredAndTheSceneNameWins) {
  MakeSwitch(Scenes::Map, "CookBook");
  // The listener checks the keys on its list, so Space is added to let the press through; the
  // component itself must then ignore it.
  KeyListener::AddKey(engine::KeyCode::Space);
  Press(engine::KeyCode::Space);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  Press(engine::KeyCode::Escape);
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "CookBook");
}

TEST_F(SwitchBackToSceneTest, DisablingRemovesTheHandlerButEscapeStaysListed) {
  SwitchBackToScene& back = MakeSwitch(Scenes::Map);
  back.set_enabled(false);
  EXPECT_EQ(KeyListener::keys_to_check(), std::vector<engine::KeyCode>{engine::KeyCode::Escape});
  Press(engine::KeyCode::Escape);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
}  // namespace KWO::testing
