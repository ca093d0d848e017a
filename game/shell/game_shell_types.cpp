/*
 * Enters the shell's components, value types, authored methods, scene offers and one start-up hook
 * into the engine and service tables. RegisterGameShellTypes is the way in from outside and calls
 * the group functions in turn; RegisterShellKit does the same for the scene kit. The component
 * groups share one pattern: register a type, describe its fields by text key and member pointer,
 * then bind methods to the TypeInfo that registration returned. The groups pass nothing to one
 * another and meet only in the shared tables. Keys and full names are plain strings that the
 * compiler does not compare with the C++ names.
 */
#include "game/shell/game_shell_types.hpp"

#include <memory>
#include <string>

#include "engine/audio/audio_clip_codec.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/render/sprite_codec.hpp"
#include "game/shell/ads/banner_handler.hpp"
#include "game/shell/ads/interstitial_ads_offer.hpp"
#include "game/shell/ads/plashka_controller.hpp"
#include "game/shell/ads/premium_inter_ad_offer.hpp"
#include "game/shell/ads/show_small_banner.hpp"
#include "game/shell/ads/sleepless_scene_offer.hpp"
#include "game/shell/ads/small_banner_lifecycle.hpp"
#include "game/shell/camera/cam_size.hpp"
#include "game/shell/camera/camera_follow_clamp.hpp"
#include "game/shell/camera/camera_move_controller.hpp"
#include "game/shell/camera/camera_ortho_sizer.hpp"
#include "game/shell/camera/camera_size_script.hpp"
#include "game/shell/camera/rect_transform_aligner.hpp"
#include "game/shell/kit/animation_event_handler.hpp"
#include "game/shell/kit/bubbles.hpp"
#include "game/shell/kit/character_animation.hpp"
#include "game/shell/kit/decoration_placement_handler.hpp"
#include "game/shell/kit/plate_handler.hpp"
#include "game/shell/kit/pool_manager.hpp"
#include "game/shell/kit/scale_and_repeat.hpp"
#include "game/shell/kit/scene_objects_kit.hpp"
#include "game/shell/kit/set_objects_in_circle.hpp"
#include "game/shell/kit/stages_for_gameobjects.hpp"
#include "game/shell/kit/tap_manager_base.hpp"
#include "game/shell/map/dish_on_click_controller.hpp"
#include "game/shell/pause/pause_controller.hpp"
#include "game/shell/rate_me/rate_me_offer.hpp"
#include "game/shell/rate_me/rate_me_star.hpp"
#include "game/shell/rate_me/rate_me_star_animator_controller.hpp"
#include "game/shell/rate_me/show_rate.hpp"
#include "game/shell/pause/pause_init.hpp"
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
#include "service/content/rate_me/star_script.hpp"
#include "service/core/scenes/scene_offer.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/core/ui/pointer_click_base.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace KWO {

namespace {

// Component and ValueType both pass this on, so the types registered through them share one module
// name.
constexpr const char* kModule = "game_shell";

// Bases lists the base types to register along with T, as PointerClickBase is for GoToSceneButton;
// with none given, the pack is empty. The returned TypeInfo is what method binding needs, so
// callers that bind nothing simply drop it.
template <class T, class... Bases>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  return engine::register_component<T, Bases...>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

// A method with one argument of kind `kind`, callable from authored event bindings.
template <class Arg, class T, class R>
void MethodWith(const engine::TypeInfo& type, std::string name, engine::MethodArgKind kind, R (T::*method)(Arg)) {
  // The lambda takes the common Component type, which lets one registry hold methods of unrelated
  // classes. The static_cast back to T has no run-time check, so type must belong to T or to a
  // class derived from it. std::get reads the argument by its C++ type, so kind and Arg have to
  // agree: Bool with bool, Int with int.
  engine::MethodRegistry::instance().add(type, std::move(name), kind,
                                         [method](engine::Component& component, const engine::MethodArg& arg) {
                                           (static_cast<T&>(component).*method)(std::get<Arg>(arg));
                                         });
}

// Used for types that are not components in their own right, such as the ResolutionSettings
// entries held in a CameraSizeScript list. Unlike Component it takes no bases.
template <class T>
const engine::TypeInfo& ValueType(const char* short_name, const char* full_name) {
  return engine::register_value_type<T>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

void RegisterSceneKit() {
  using SceneManagement::GoToSceneButton;
  using SceneManagement::SwitchBackToScene;
  Component<GoToSceneButton, PointerClickBase>("GoToSceneButton", "KWO.SceneManagement.GoToSceneButton");
  engine::describe<GoToSceneButton>()
      .field("safeTarget", &GoToSceneButton::safeTarget)
      .field("resetGameMode", &GoToSceneButton::resetGameMode)
      .field("target", &GoToSceneButton::target);
  // The TypeInfo is kept here because AddAuthoredMethod ties Action to this type through it.
  // GoToSceneButton above binds no method, so its result is not kept.
  const auto& back = Component<SwitchBackToScene>("SwitchBackToScene", "KWO.SceneManagement.SwitchBackToScene");
  engine::describe<SwitchBackToScene>()
      .field("sceneName", &SwitchBackToScene::sceneName)
      .field("target_scene", &SwitchBackToScene::target_scene);
  AddAuthoredMethod(back, "Action", &SwitchBackToScene::Action);
}

void RegisterMap() {
  Component<DishOnClickController>("DishOnClickController", "KWO.DishOnClickController");
  // The key repeats the member name in full, with its leading underscore. The descriptions below
  // keep to this, so a member renamed in C++ needs a decision here: the pointer must follow the
  // new name, while the key may have to stay for data already authored under it.
  engine::describe<DishOnClickController>().field("_clickScene", &DishOnClickController::_clickScene);
  Component<MapController>("MapController", "KWO.MapController");
  engine::describe<MapController>()
      .field("OnStart", &MapController::OnStart)
      .field("gubboHouseBtn", &MapController::gubboHouseBtn)
      .field("gmHouseBtn", &MapController::gmHouseBtn)
      .field("recipesBtnGubbo", &MapController::recipesBtnGubbo)
      .field("recipesBtnGM", &MapController::recipesBtnGM);
  // SceneStartManager is the one type in this group with a bound method, so it is the one whose
  // TypeInfo is held.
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
  // MenuScript gets neither fields nor methods here; registration makes the type itself known and
  // nothing more.
  Component<MenuScript>("MenuScript", "KWO.MenuScript");
  const auto& page = Component<BookPageController>("BookPageController", "KWO.BookPageController");
  engine::describe<BookPageController>().field("checkingImage", &BookPageController::checkingImage);
  AddAuthoredMethod(page, "SceneNext", &BookPageController::SceneNext);
  const auto& book = Component<CookBookShowHandler>("CookBookShowHandler", "KWO.CookBookShowHandler");
  engine::describe<CookBookShowHandler>()
      .field("_bookOnTable", &CookBookShowHandler::_bookOnTable)
      .field("_bookOpenUI", &CookBookShowHandler::_bookOpenUI);
  // OpenBook and HideBook are bound separately and take no argument, so a binding chooses between
  // them by name and not by passing a flag.
  AddAuthoredMethod(book, "OpenBook", &CookBookShowHandler::OpenBook);
  AddAuthoredMethod(book, "HideBook", &CookBookShowHandler::HideBook);
}

void RegisterFingerHints() {
  using KWO_Tutorials::Finger;
  // The full name follows the type's own namespace, KWO_Tutorials, written with a dot. Short names
  // carry no namespace, so a new type needs a short name that is not already taken in this list.
  Component<Finger>("Finger", "KWO_Tutorials.Finger");
  // The spelling avaliable is the key itself. Correcting it in the string alone would change the
  // name under which the field is described.
  engine::describe<Finger>().field("skeleton", &Finger::skeleton).field("avaliable", &Finger::avaliable);
  Component<Test>("Test", "KWO.Test");
  engine::describe<Test>().field("array", &Test::array).field("array2", &Test::array2).field("array3", &Test::array3);
  Component<TutorialHandler>("TutorialHandler", "KWO.TutorialHandler");
  using Tutorial::TutorialManager;
  // The using declaration above only shortens the C++ spelling. The registered full name is typed
  // out and keeps the Tutorial prefix, so moving the class to another namespace would not change
  // it.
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
  // The cast fixes the signature to the form without parameters, so the right ShowFinger is bound
  // even where the name is overloaded. Without it, an overloaded name could not be deduced as a
  // template argument.
  AddAuthoredMethod(help, "ShowFinger", static_cast<void (HelpFingerController::*)()>(&HelpFingerController::ShowFinger));
  AddAuthoredMethod(help, "HideFinger", &HelpFingerController::HideFinger);
  // FingerFinder has a bound method but no described field, so there is no describe call between
  // the two steps.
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
  // These three bindings share the TypeInfo of TestScaling. Passing finder, help or list here
  // would still compile, as they have the same C++ type, but would tie the methods to the wrong
  // component.
  AddAuthoredMethod(scaling, "CorrectClick", &TestScaling::CorrectClick);
  AddAuthoredMethod(scaling, "StopScaling", &TestScaling::StopScaling);
  AddAuthoredMethod(scaling, "ResetClickable", &TestScaling::ResetClickable);
}

// ---- Scene kit: pools, decoration placement, object stages ----

void RegisterSmallComponents() {
  // Types that need no authored data in this table are registered by name alone, like this one.
  // The others in the group add a describe call, and keep their TypeInfo only when a method is
  // bound.
  Component<DontDestroyMe>("DontDestroyMe", "KWO.DontDestroyMe");
  const auto& deactivator = Component<SceneGameobjectsDeactivator>("SceneGameobjectsDeactivator",
                                                                   "KWO.SceneGameobjectsDeactivator");
  engine::describe<SceneGameobjectsDeactivator>().field("_listGO", &SceneGameobjectsDeactivator::_listGO);
  // SetActiveAll takes a bool, so it goes through MethodWith, where the template argument and the
  // Bool kind state the same type twice. Change both together if the parameter changes.
  MethodWith<bool>(deactivator, "SetActiveAll", engine::MethodArgKind::Bool, &SceneGameobjectsDeactivator::SetActiveAll);
  Component<ActivatorSkipButtons>("ActivatorSkipButtons", "KWO.ActivatorSkipButtons");
  engine::describe<ActivatorSkipButtons>()
      .field("skipCanvas", &ActivatorSkipButtons::skipCanvas)
      .field("waitingTime", &ActivatorSkipButtons::waitingTime);
  Component<IsVisibleBubble>("IsVisibleBubble", "KWO.IsVisibleBubble");
  Component<CollisionObjectDestroyer>("CollisionObjectDestroyer", "KWO.CollisionObjectDestroyer");
  Component<TouchCollision>("TouchCollision", "KWO.TouchCollision");
  engine::describe<TouchCollision>().field("ps", &TouchCollision::ps);
  Component<foo>("foo", "KWO.foo");
  Component<Sorting>("Sorting", "KWO.Sorting");
  Component<SortingLayerExposed>("SortingLayerExposed", "KWO.SortingLayerExposed");
  // The variable is named for this function only; the registered names come from the strings. The
  // same holds for shake and circle below.
  const auto& relay = Component<AnimationEventHandler>("AnimationEventHandler", "KWO.AnimationEventHandler");
  engine::describe<AnimationEventHandler>()
      .field("animationEvent", &AnimationEventHandler::animationEvent)
      .field("sound", &AnimationEventHandler::sound);
  AddAuthoredMethod(relay, "InvokeEvent", &AnimationEventHandler::InvokeEvent);
  AddAuthoredMethod(relay, "PlaySound", &AnimationEventHandler::PlaySound);
  const auto& shake = Component<ScaleAndRepeat>("ScaleAndRepeat", "KWO.ScaleAndRepeat");
  engine::describe<ScaleAndRepeat>()
      .field("_repeatRate", &ScaleAndRepeat::_repeatRate)
      .field("_duration", &ScaleAndRepeat::_duration)
      .field("_strength", &ScaleAndRepeat::_strength)
      .field("_vibration", &ScaleAndRepeat::_vibration);
  AddAuthoredMethod(shake, "Scaling", &ScaleAndRepeat::Scaling);
  const auto& circle = Component<SetObjectsInCircle>("SetObjectsInCircle", "KWO.SetObjectsInCircle");
  engine::describe<SetObjectsInCircle>()
      .field("_tCenter", &SetObjectsInCircle::_tCenter)
      .field("_listTransforms", &SetObjectsInCircle::_listTransforms)
      .field("_radius", &SetObjectsInCircle::_radius)
      .field("_isStartAngle", &SetObjectsInCircle::_isStartAngle)
      .field("_angleStart", &SetObjectsInCircle::_angleStart)
      .field("_isSegmented", &SetObjectsInCircle::_isSegmented)
      .field("_angleSegment", &SetObjectsInCircle::_angleSegment);
  AddAuthoredMethod(circle, "SetPlaces", &SetObjectsInCircle::SetPlaces);
  // The full name starts with TouchSystem, the namespace of this class, while its neighbours here
  // use KWO.
  Component<TouchSystem::TapManagerBase>("TapManagerBase", "TouchSystem.TapManagerBase");
  Component<BubbleController>("BubbleController", "KWO.BubbleController");
  Component<BubbleFly>("BubbleFly", "KWO.BubbleFly");
}

void RegisterCharacterAnimation() {
  Component<VimsaAnimatorController>("VimsaAnimatorController", "KWO.VimsaAnimatorController");
  engine::describe<VimsaAnimatorController>().field("vimsaAnim", &VimsaAnimatorController::vimsaAnim);
  // SkeletonStateHandler is not registered as a component. It goes into the state behaviour
  // registry under its short name, together with its Create function, so it has no TypeInfo here
  // and no described fields.
  engine::StateBehaviourRegistry::instance().add("SkeletonStateHandler", &SkeletonStateHandler::Create);
  Component<SkeletonAttachmentHandler>("SkeletonAttachmentHandler", "KWO.SkeletonAttachmentHandler");
  engine::describe<SkeletonAttachmentHandler>()
      .field("SlotName", &SkeletonAttachmentHandler::SlotName)
      .field("AttachmentName", &SkeletonAttachmentHandler::AttachmentName)
      .field("Index", &SkeletonAttachmentHandler::Index);
  using Zemblo::SetCurrentSkins;
  // SetCurrentSkins belongs to Zemblo, hence the different prefix in its full name. Setup and
  // EquipSkins are separate bindings on the same TypeInfo.
  const auto& skins = Component<SetCurrentSkins>("SetCurrentSkins", "Zemblo.SetCurrentSkins");
  engine::describe<SetCurrentSkins>()
      .field("skeletonGraphic", &SetCurrentSkins::skeletonGraphic)
      .field("skeletonAnimation", &SetCurrentSkins::skeletonAnimation)
      .field("isStartSetup", &SetCurrentSkins::isStartSetup)
      .field("listSkins", &SetCurrentSkins::listSkins);
  AddAuthoredMethod(skins, "Setup", &SetCurrentSkins::Setup);
  AddAuthoredMethod(skins, "EquipSkins", &SetCurrentSkins::EquipSkins);
}

void RegisterPoolAndDecoration() {
  // Pool is a value type and PoolManager a component, so they go through different helpers
  // although both have described fields. DecorPoints and DecorationPlacementHandler below are
  // split in the same way.
  ValueType<Pool>("Pool", "KWO.Pool");
  engine::describe<Pool>()
      .field("name", &Pool::name)
      .field("pooledObject", &Pool::pooledObject)
      .field("poolAmount", &Pool::poolAmount)
      .field("willGrow", &Pool::willGrow);
  Component<PoolManager>("PoolManager", "KWO.PoolManager");
  engine::describe<PoolManager>()
      .field("m_ObjectsContainer", &PoolManager::m_ObjectsContainer)
      .field("pools", &PoolManager::pools);
  ValueType<DecorPoints>("DecorPoints", "KWO.DecorPoints");
  engine::describe<DecorPoints>()
      .field("StartPoint", &DecorPoints::StartPoint)
      .field("EndPoint", &DecorPoints::EndPoint);
  using Decoration = DecorationPlacementHandler;
  // The alias Decoration is only a shorter spelling for the member pointers. Both registered names
  // use the full DecorationPlacementHandler, and the alias appears in neither.
  Component<Decoration>("DecorationPlacementHandler", "KWO.DecorationPlacementHandler");
  engine::describe<Decoration>()
      .field("isLineSpawn", &Decoration::isLineSpawn)
      .field("RoundStep", &Decoration::RoundStep)
      .field("RoundPieces", &Decoration::RoundPieces)
      .field("ListObjects", &Decoration::ListObjects)
      .field("MoveTime", &Decoration::MoveTime);
  Component<PlateHandler>("PlateHandler", "KWO.PlateHandler");
  engine::describe<PlateHandler>().field("decorTransforms", &PlateHandler::decorTransforms);
}

void RegisterStages() {
  using Zemblo::StageData;
  using Zemblo::StagesForGameobjects;
  ValueType<StageData>("StageData", "Zemblo.StageData");
  engine::describe<StageData>().field("ListObjects", &StageData::ListObjects);
  const auto& stages = Component<StagesForGameobjects>("StagesForGameobjects", "Zemblo.StagesForGameobjects");
  engine::describe<StagesForGameobjects>().field("ListStages", &StagesForGameobjects::ListStages);
  using Kind = engine::MethodArgKind;
  // The next four methods take an int and use the matching Int kind; the last three go through
  // AddAuthoredMethod, which is given no kind. A method that gains or loses its parameter has to
  // move from one helper to the other.
  MethodWith<int>(stages, "SetActiveStage", Kind::Int, &StagesForGameobjects::SetActiveStage);
  MethodWith<int>(stages, "TurnOnByIndex", Kind::Int, &StagesForGameobjects::TurnOnByIndex);
  MethodWith<int>(stages, "StageIncreaseIndex", Kind::Int, &StagesForGameobjects::StageIncreaseIndex);
  MethodWith<int>(stages, "StageDecreaseIndex", Kind::Int, &StagesForGameobjects::StageDecreaseIndex);
  AddAuthoredMethod(stages, "NextStage", &StagesForGameobjects::NextStage);
  AddAuthoredMethod(stages, "NextStageLoop", &StagesForGameobjects::NextStageLoop);
  AddAuthoredMethod(stages, "TurnOffAll", &StagesForGameobjects::TurnOffAll);
}

void RegisterCameraSizing() {
  // ResolutionSettings goes in ahead of CameraSizeScript, whose m_ResolutionSetting list holds it.
  // The full names of these two and of RectTransformAligner carry no KWO prefix although the types
  // live in that namespace, so a full name cannot be worked out from the C++ namespace.
  ValueType<ResolutionSettings>("ResolutionSettings", "ResolutionSettings");
  engine::describe<ResolutionSettings>()
      .field("m_Resolution", &ResolutionSettings::m_Resolution)
      .field("m_OrthographicSize", &ResolutionSettings::m_OrthographicSize);
  Component<CameraSizeScript>("CameraSizeScript", "CameraSizeScript");
  // The order of m_ResolutionSetting matters to authored data, because Config picks an entry by
  // its place. A value authored for m_MainCamera does not last: awake replaces it with the camera
  // on the same object, or with null when there is none.
  engine::describe<CameraSizeScript>()
      .field("m_ResolutionSetting", &CameraSizeScript::m_ResolutionSetting)
      .field("m_MainCamera", &CameraSizeScript::m_MainCamera);
  using Zemblo::CameraOrthoSizer;
  const auto& sizer = Component<CameraOrthoSizer>("CameraOrthoSizer", "Zemblo.CameraOrthoSizer");
  // Here an authored mainCamera is kept, since start looks for a camera on the same object only
  // when the reference is empty.
  engine::describe<CameraOrthoSizer>()
      .field("IsStart", &CameraOrthoSizer::IsStart)
      .field("IsAfterStart", &CameraOrthoSizer::IsAfterStart)
      .field("orthoSizeIncreased", &CameraOrthoSizer::orthoSizeIncreased)
      .field("mainCamera", &CameraOrthoSizer::mainCamera);
  // A binding to CheckSize adds to what start has already done. On a narrow screen with IsStart
  // set and the default increase, size 5 becomes 6 in start and 7 after one bound call.
  AddAuthoredMethod(sizer, "CheckSize", &CameraOrthoSizer::CheckSize);
  Component<RectTransformAligner>("RectTransformAligner", "RectTransformAligner");
  // Only aspect is described. The rectangle and canvas references are left out because the aligner
  // finds them itself on first use.
  engine::describe<RectTransformAligner>().field("aspect", &RectTransformAligner::aspect);
}

void RegisterCameraMoves() {
  using Data = CameraMoveController::CameraMoveData;
  // The struct is declared outside the controller, but its full name follows the alias inside it,
  // CameraMoveController.CameraMoveData.
  ValueType<Data>("CameraMoveData", "CameraMoveController.CameraMoveData");
  engine::describe<Data>()
      .field("StartPosition", &Data::StartPosition)
      .field("EndPosition", &Data::EndPosition)
      .field("StartOrthoSize", &Data::StartOrthoSize)
      .field("EndOrthoSize", &Data::EndOrthoSize);
  const auto& moves = Component<CameraMoveController>("CameraMoveController", "CameraMoveController");
  // CurrentData is an optional, so the described field can be empty: SaveStartData and SaveEndData
  // create it, and NextData clears it. The sizes in _listMoveDatas are described as authored,
  // before awake adds the sizer's modifier to them.
  engine::describe<CameraMoveController>()
      .field("IndexFromInspector", &CameraMoveController::IndexFromInspector)
      .field("CurrentData", &CameraMoveController::CurrentData)
      .field("_listMoveDatas", &CameraMoveController::_listMoveDatas)
      .field("_camera", &CameraMoveController::_camera);
  // SetStartData and SetEndData wrap the calls that take an index and read IndexFromInspector
  // instead, so a binding without an argument can still choose its entry. TestMoveCamera takes a
  // float and is not bound here.
  AddAuthoredMethod(moves, "SetStartData", &CameraMoveController::SetStartData);
  AddAuthoredMethod(moves, "SetEndData", &CameraMoveController::SetEndData);
  AddAuthoredMethod(moves, "SwapDataByIndex", &CameraMoveController::SwapDataByIndex);
  AddAuthoredMethod(moves, "SaveStartDataByIndex", &CameraMoveController::SaveStartDataByIndex);
  AddAuthoredMethod(moves, "SaveEndDataByIndex", &CameraMoveController::SaveEndDataByIndex);
  // SaveStartData and SaveEndData may run in either order, as whichever comes first creates
  // CurrentData. NextData belongs after both, because it appends the entry as it then stands and
  // clears it.
  AddAuthoredMethod(moves, "SaveStartData", &CameraMoveController::SaveStartData);
  AddAuthoredMethod(moves, "SaveEndData", &CameraMoveController::SaveEndData);
  AddAuthoredMethod(moves, "NextData", &CameraMoveController::NextData);
  Component<CamProperties::CamSize>("CamSize", "CamProperties.CamSize");
  using Scene2::CameraFollowClamp;
  Component<CameraFollowClamp>("CameraFollowClamp", "Scene2.CameraFollowClamp");
  // Only fields are exposed for this type; GetFollow and the ChangedCameraOrthosize overloads take
  // arguments and are left to C++ callers. The key currentOrtographicsSize repeats the member's
  // spelling exactly.
  engine::describe<CameraFollowClamp>()
      .field("_guiCamera", &CameraFollowClamp::_guiCamera)
      .field("follow", &CameraFollowClamp::follow)
      .field("IsFollow", &CameraFollowClamp::IsFollow)
      .field("startPos", &CameraFollowClamp::startPos)
      .field("mainCamera", &CameraFollowClamp::mainCamera)
      .field("position", &CameraFollowClamp::position)
      .field("currentOrtographicsSize", &CameraFollowClamp::currentOrtographicsSize);
}

void RegisterPause() {
  const auto& controller = Component<PauseController>("PauseController", "KWO.PauseController");
  engine::describe<PauseController>()
      .field("anim_duration", &PauseController::anim_duration)
      .field("easing", &PauseController::easing)
      .field("pannel", &PauseController::pannel)
      .field("blocker", &PauseController::blocker);
  // The spelling Pannel is part of the method's key, as pannel is of the field's key above, so the
  // string and the C++ name can be changed independently but not without effect on existing
  // bindings.
  AddAuthoredMethod(controller, "OpenSettingsPannel", &PauseController::OpenSettingsPannel);
  AddAuthoredMethod(controller, "OnBlockerClick", &PauseController::OnBlockerClick);
  Component<PauseInit>("PauseInit", "KWO.PauseInit");
  engine::describe<PauseInit>().field("MainPause", &PauseInit::MainPause);
}

void RegisterBannerComponents() {
  const auto& handler = Component<BannerHandler>("BannerHandler", "KWO.BannerHandler");
  engine::describe<BannerHandler>()
      .field("_coordShowY", &BannerHandler::_coordShowY)
      .field("_moveTime", &BannerHandler::_moveTime)
      .field("_basePosition", &BannerHandler::_basePosition)
      .field("_rect", &BannerHandler::_rect);
  AddAuthoredMethod(handler, "ShowBanner", &BannerHandler::ShowBanner);
  AddAuthoredMethod(handler, "HideBanner", &BannerHandler::HideBanner);
  // The count is passed as an int, so this binding needs the Int kind, unlike ShowBanner and
  // HideBanner on the same component.
  MethodWith<int>(handler, "StartShowTimer", engine::MethodArgKind::Int, &BannerHandler::StartShowTimer);
  const auto& request = Component<ShowSmallBanner>("ShowSmallBanner", "KWO.ShowSmallBanner");
  // ShowBanner is bound for BannerHandler as well. The two are told apart by the TypeInfo passed
  // in, so request must not be swapped for handler.
  AddAuthoredMethod(request, "ShowBanner", &ShowSmallBanner::ShowBanner);
  const auto& plate = Component<Plashka_Controller>("Plashka_Controller", "KWO.Plashka_Controller");
  engine::describe<Plashka_Controller>().field("Plashka", &Plashka_Controller::Plashka);
  // One bound method with a bool argument covers both states, in contrast to the ShowBanner and
  // HideBanner pair above.
  MethodWith<bool>(plate, "Show_Plashka", engine::MethodArgKind::Bool, &Plashka_Controller::Show_Plashka);
  AddAuthoredMethod(plate, "Get_Size_Banner", &Plashka_Controller::Get_Size_Banner);
}

template <class Offer>
void AddOffer(const char* full_type_name) {
  // The lambda captures nothing and makes a new Offer on each call, so no offer is built during
  // registration. Offer must be constructible without arguments, and the caller receives shared
  // ownership.
  InitializeSceneOfferTable::Instance().Add(full_type_name, [] { return std::make_shared<Offer>(); });
}

// The banner rules take over at start-up; the scene loader creates the offers
// from the table when it first gathers them.
void RegisterBannerRulesAndOffers() {
  // Only the address of StaticAwake is handed over, together with its wave and a name; the
  // function is not called here.
  StartupHookTable::Instance().Add(StartupWave::AfterFirstScene, "SmallBannerLifecycle.StaticAwake",
                                   &ADS::SmallBannerLifecycle::StaticAwake);
  // The text is written by hand and is separate from the template argument, so the two must be
  // kept in agreement when an offer is renamed or copied to a new line.
  AddOffer<SceneManagement::InterstitialAdsOffer>("KWO.SceneManagement.InterstitialAdsOffer");
  AddOffer<SceneManagement::PremiumInterAdOffer>("KWO.SceneManagement.PremiumInterAdOffer");
  AddOffer<SceneManagement::SleeplessSceneOffer>("KWO.SceneManagement.SleeplessSceneOffer");
  AddOffer<RateMePlugin::RateMeOffer>("RateMePlugin.RateMeOffer");
}

void RegisterRateMe() {
  using namespace RateMePlugin;
  // RateMeOffer is also in the offer table, under the same full name. That entry only stores a way
  // to create it, so it does not matter that it was added before this type registration.
  ValueType<RateMeOffer>("RateMeOffer", "RateMePlugin.RateMeOffer");
  // StarScript is passed as the base, so the described fields below are only the two that this
  // call names on RateMeStar itself.
  Component<RateMeStar, StarScript>("RateMeStar", "RateMePlugin.RateMeStar");
  engine::describe<RateMeStar>()
      .field("pressedStarImage", &RateMeStar::pressedStarImage)
      .field("unPressedStarImage", &RateMeStar::unPressedStarImage);
  const auto& attention =
      Component<RateMeStarAnimatorController>("RateMeStarAnimatorController", "RateMePlugin.RateMeStarAnimatorController");
  engine::describe<RateMeStarAnimatorController>().field("anim", &RateMeStarAnimatorController::anim);
  AddAuthoredMethod(attention, "StartPlay", &RateMeStarAnimatorController::StartPlay);
  AddAuthoredMethod(attention, "StopPlay", &RateMeStarAnimatorController::StopPlay);
  // The lower-case showRate is the class name, and both registered names keep it. The local
  // variable show is just the handle for binding its Show method.
  const auto& show = Component<showRate>("showRate", "RateMePlugin.showRate");
  AddAuthoredMethod(show, "Show", &showRate::Show);
}

// Gathers the scene kit's groups behind one call. A new kit group has to be added here, or its
// types are never registered. The groups hold no common local state, so each can be changed
// without touching the others.
void RegisterShellKit() {
  RegisterSmallComponents();
  RegisterCharacterAnimation();
  RegisterPoolAndDecoration();
  RegisterStages();
  RegisterCameraSizing();
  RegisterCameraMoves();
  RegisterPause();
}

// ---- end of the scene kit ----

}  // namespace

// Runs the groups one after another; an exception from one would leave the later ones
// unregistered. Nothing here records that it has run, so calling it once is up to the caller. A
// new group outside the scene kit needs its own line in this list.
void RegisterGameShellTypes() {
  RegisterSceneKit();
  RegisterMap();
  RegisterMenuAndBook();
  RegisterFingerHints();
  RegisterHintSpots();
  RegisterShellKit();
  RegisterBannerComponents();
  RegisterBannerRulesAndOffers();
  RegisterRateMe();
}

}  // namespace KWO
