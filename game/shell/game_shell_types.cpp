#include "game/shell/game_shell_types.hpp"

#include <string>

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "game/shell/map/dish_on_click_controller.hpp"
#include "game/shell/map/map_controller.hpp"
#include "game/shell/map/scene_start_manager.hpp"
#include "game/shell/menu/book_page_controller.hpp"
#include "game/shell/menu/cook_book_show_handler.hpp"
#include "game/shell/menu/main_menu_controller.hpp"
#include "game/shell/menu/menu_script.hpp"
#include "game/shell/scenes/go_to_scene_button.hpp"
#include "game/shell/scenes/switch_back_to_scene.hpp"
#include "game/shell/tutorials/finger.hpp"
#include "game/shell/tutorials/finger_demo.hpp"
#include "game/shell/tutorials/finger_finder.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"
#include "game/shell/tutorials/test_scaling.hpp"
#include "game/shell/tutorials/tutorial_handler.hpp"
#include "game/shell/tutorials/tutorial_manager.hpp"
#include "service/core/ui/pointer_click_base.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace KWO {

namespace {

constexpr const char* kModule = "game_shell";

template <class T, class... Bases>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  return engine::register_component<T, Bases...>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

void RegisterSceneKit() {
  using SceneManagement::GoToSceneButton;
  using SceneManagement::SwitchBackToScene;
  Component<GoToSceneButton, PointerClickBase>("GoToSceneButton", "KWO.SceneManagement.GoToSceneButton");
  engine::describe<GoToSceneButton>()
      .field("safeTarget", &GoToSceneButton::safeTarget)
      .field("resetGameMode", &GoToSceneButton::resetGameMode)
      .field("target", &GoToSceneButton::target);
  const auto& back = Component<SwitchBackToScene>("SwitchBackToScene", "KWO.SceneManagement.SwitchBackToScene");
  engine::describe<SwitchBackToScene>()
      .field("sceneName", &SwitchBackToScene::sceneName)
      .field("target_scene", &SwitchBackToScene::target_scene);
  AddAuthoredMethod(back, "Action", &SwitchBackToScene::Action);
}

void RegisterMap() {
  Component<DishOnClickController>("DishOnClickController", "KWO.DishOnClickController");
  engine::describe<DishOnClickController>().field("_clickScene", &DishOnClickController::_clickScene);
  Component<MapController>("MapController", "KWO.MapController");
  engine::describe<MapController>()
      .field("OnStart", &MapController::OnStart)
      .field("gubboHouseBtn", &MapController::gubboHouseBtn)
      .field("gmHouseBtn", &MapController::gmHouseBtn)
      .field("recipesBtnGubbo", &MapController::recipesBtnGubbo)
      .field("recipesBtnGM", &MapController::recipesBtnGM);
  const auto& manager = Component<SceneStartManager>("SceneStartManager", "KWO.SceneStartManager");
  engine::describe<SceneStartManager>()
      .field("scenesList", &SceneStartManager::scenesList)
      .field("mapController", &SceneStartManager::mapController)
      .field("scale", &SceneStartManager::scale)
      .field("timeBetweenPulsing", &SceneStartManager::timeBetweenPulsing)
      .field("timerAutoClick", &SceneStartManager::timerAutoClick);
  AddAuthoredMethod(manager, "StartPulsing", &SceneStartManager::StartPulsing);
}

void RegisterMenuAndBook() {
  Component<MainMenuController>("MainMenuController", "KWO.MainMenuController");
  engine::describe<MainMenuController>().field("BackMusic", &MainMenuController::BackMusic);
  Component<MenuScript>("MenuScript", "KWO.MenuScript");
  const auto& page = Component<BookPageController>("BookPageController", "KWO.BookPageController");
  engine::describe<BookPageController>().field("checkingImage", &BookPageController::checkingImage);
  AddAuthoredMethod(page, "SceneNext", &BookPageController::SceneNext);
  const auto& book = Component<CookBookShowHandler>("CookBookShowHandler", "KWO.CookBookShowHandler");
  engine::describe<CookBookShowHandler>()
      .field("_bookOnTable", &CookBookShowHandler::_bookOnTable)
      .field("_bookOpenUI", &CookBookShowHandler::_bookOpenUI);
  AddAuthoredMethod(book, "OpenBook", &CookBookShowHandler::OpenBook);
  AddAuthoredMethod(book, "HideBook", &CookBookShowHandler::HideBook);
}

void RegisterFingerHints() {
  using KWO_Tutorials::Finger;
  Component<Finger>("Finger", "KWO_Tutorials.Finger");
  engine::describe<Finger>().field("skeleton", &Finger::skeleton).field("avaliable", &Finger::avaliable);
  Component<Test>("Test", "KWO.Test");
  engine::describe<Test>().field("array", &Test::array).field("array2", &Test::array2).field("array3", &Test::array3);
  Component<TutorialHandler>("TutorialHandler", "KWO.TutorialHandler");
  using Tutorial::TutorialManager;
  Component<TutorialManager>("TutorialManager", "Tutorial.TutorialManager");
  engine::describe<TutorialManager>()
      .field("m_Finger", &TutorialManager::m_Finger)
      .field("m_Target", &TutorialManager::m_Target)
      .field("m_IsMove", &TutorialManager::m_IsMove)
      .field("m_Delay", &TutorialManager::m_Delay)
      .field("m_IsHideInDelay", &TutorialManager::m_IsHideInDelay)
      .field("m_MoveSpeed", &TutorialManager::m_MoveSpeed);
}

void RegisterHintSpots() {
  const auto& help = Component<HelpFingerController>("HelpFingerController", "KWO.HelpFingerController");
  engine::describe<HelpFingerController>()
      .field("IsShow", &HelpFingerController::IsShow)
      .field("_fingerHelper", &HelpFingerController::_fingerHelper)
      .field("_animStateName", &HelpFingerController::_animStateName)
      .field("_isLoop", &HelpFingerController::_isLoop)
      .field("_listTargets", &HelpFingerController::_listTargets)
      .field("_showTimeOnEach", &HelpFingerController::_showTimeOnEach)
      .field("_cooldownBetweenTargets", &HelpFingerController::_cooldownBetweenTargets);
  AddAuthoredMethod(help, "ShowFinger", static_cast<void (HelpFingerController::*)()>(&HelpFingerController::ShowFinger));
  AddAuthoredMethod(help, "HideFinger", &HelpFingerController::HideFinger);
  const auto& finder = Component<FingerFinder>("FingerFinder", "KWO.FingerFinder");
  AddAuthoredMethod(finder, "ResetParams", &FingerFinder::ResetParams);
  const auto& list = Component<ListFingerObjects>("ListFingerObjects", "KWO.ListFingerObjects");
  engine::describe<ListFingerObjects>()
      .field("isAutoNext", &ListFingerObjects::isAutoNext)
      .field("_secondsToActivateHelpFinger", &ListFingerObjects::_secondsToActivateHelpFinger)
      .field("_listObjects", &ListFingerObjects::_listObjects);
  AddAuthoredMethod(list, "TurnOff", &ListFingerObjects::TurnOff);
  const auto& scaling = Component<TestScaling>("TestScaling", "KWO.TestScaling");
  engine::describe<TestScaling>()
      .field("isScaling", &TestScaling::isScaling)
      .field("_maxScaleFactor", &TestScaling::_maxScaleFactor)
      .field("_scaleStep", &TestScaling::_scaleStep);
  AddAuthoredMethod(scaling, "CorrectClick", &TestScaling::CorrectClick);
  AddAuthoredMethod(scaling, "StopScaling", &TestScaling::StopScaling);
  AddAuthoredMethod(scaling, "ResetClickable", &TestScaling::ResetClickable);
}

}  // namespace

void RegisterGameShellTypes() {
  RegisterSceneKit();
  RegisterMap();
  RegisterMenuAndBook();
  RegisterFingerHints();
  RegisterHintSpots();
}

}  // namespace KWO
