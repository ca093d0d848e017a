/*
 * Registers the pizza game's components under string names, together with their fields and the
 * methods that can be reached by name. RegisterGamePizzaTypes is the single entry point and runs
 * the local helpers between the registration functions of other parts of the game. For a typical
 * type, Component names the class, describe lists its fields and AddAuthoredMethod adds methods to
 * the handle that Component returned. A derived class is registered after its base and names it as
 * the second template argument.
 */
#include "game/pizza/game_pizza_types.hpp"

#include "engine/data/describe.hpp"
#include "game/pizza/cooking/a_cooking_step_controller.hpp"
#include "game/pizza/cooking/cooking_camera_controller.hpp"
#include "game/pizza/cooking/cooking_game_manager.hpp"
#include "game/pizza/cooking/cooking_small_banner_manager.hpp"
#include "game/pizza/cooking/cooking_steps_controller.hpp"
#include "game/pizza/cooking/cooking_steps_group.hpp"
#include "game/pizza/cooking/cooking_tutorial_manager.hpp"
#include "game/pizza/cooking/environment_controller.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/pizza/kit/animation_trigger.hpp"
#include "game/pizza/kit/auto_aspect_ratio.hpp"
#include "game/pizza/kit/helper_item.hpp"
#include "game/pizza/kit/mouse_event_handler.hpp"
#include "game/pizza/kit/move_when_enabled.hpp"
#include "game/pizza/kit/transform_pulsation_effect.hpp"
#include "game/pizza/pizza/ingredient_manager.hpp"
#include "game/pizza/pizza/pizza_manager.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/pizza_component_registration.hpp"
#include "game/pizza/pizza_finish_step_types.hpp"
#include "game/pizza/pizza_step_types.hpp"
#include "game/pizza/pizza_tool_kit_types.hpp"
#include "game/pizza/pizza_topping_types.hpp"
#include "game/pizza/progress/multiple_visible_positions.hpp"
#include "game/pizza/progress/simple_indicator_panel.hpp"
#include "game/pizza/scenes/pizza_scenes_types.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace Game::Scripts {

namespace {

// Registers HelperItem with its settings and three callable methods, then MouseEventHandler with
// fields alone.
void RegisterIdleTips() {
  using Vorlo::HelperItem;
  // The returned handle is kept because AddAuthoredMethod needs it below; types without authored
  // methods drop it.
  const auto& helper = Component<HelperItem>("HelperItem", "Game.Scripts.Vorlo.HelperItem");
  // Each entry pairs a string with a member pointer. The compiler checks the pointer and takes the
  // field's type from it, but it cannot check the string, so a mistyped name still builds. After
  // renaming a member, only the pointer has to follow; changing the string changes the registered
  // name.
  engine::describe<HelperItem>()
      .field("isActive", &HelperItem::isActive)
      .field("infinityTips", &HelperItem::infinityTips)
      .field("showTipsCount", &HelperItem::showTipsCount)
      .field("delayBetweenTips", &HelperItem::delayBetweenTips)
      .field("doInsteadPlayer", &HelperItem::doInsteadPlayer)
      .field("helperItem", &HelperItem::helperItem);
  // These strings are separate from the C++ names too: renaming the method breaks the build here,
  // while a changed string goes unnoticed by the compiler.
  KWO::AddAuthoredMethod(helper, "RestoreTimer", &HelperItem::RestoreTimer);
  KWO::AddAuthoredMethod(helper, "OnShowTip", &HelperItem::OnShowTip);
  KWO::AddAuthoredMethod(helper, "StopTipTween", &HelperItem::StopTipTween);

  using Vorlo::MouseEventHandler;
  Component<MouseEventHandler>("MouseEventHandler", "Game.Scripts.Vorlo.MouseEventHandler");
  // Both fields belong to the one describe chain, so a further field of this class is another
  // entry before the semicolon.
  engine::describe<MouseEventHandler>()
      .field("mouseDown", &MouseEventHandler::mouseDown)
      .field("mouseUp", &MouseEventHandler::mouseUp);
}

// Registers two unrelated components. Both pass the same text as first and second name, unlike
// HelperItem, whose second name carries a dotted prefix; the two strings are written by hand at
// each call, so neither can be derived from the other.
void RegisterSoundHelpers() {
  const auto& sound = Component<PlaySoundHelper>("PlaySoundHelper", "PlaySoundHelper");
  engine::describe<PlaySoundHelper>().field("sound", &PlaySoundHelper::sound).field("volume", &PlaySoundHelper::volume);
  // Stop is the only method given a name here. PlaySound, which CustomDrawController calls
  // directly, is not registered as an authored method.
  KWO::AddAuthoredMethod(sound, "Stop", &PlaySoundHelper::Stop);
  Component<MoveWhenEnabled>("MoveWhenEnabled", "MoveWhenEnabled");
  engine::describe<MoveWhenEnabled>()
      .field("moveIntoPos", &MoveWhenEnabled::moveIntoPos)
      .field("time", &MoveWhenEnabled::time);
}

// Registers the base panel, the panel derived from it and the separate MultipleVisiblePositions
// component, in that order.
void RegisterProgressPanels() {
  const auto& panel = Component<IndicatorPanel>("IndicatorPanel", "IndicatorPanel");
  engine::describe<IndicatorPanel>()
      .field("slider", &IndicatorPanel::slider)
      .field("fillSpeed", &IndicatorPanel::fillSpeed)
      .field("inactiveParticlesAfterFill", &IndicatorPanel::inactiveParticlesAfterFill)
      .field("particlesHandler", &IndicatorPanel::particlesHandler);
  // Added through the handle of IndicatorPanel, so both methods are registered on the base;
  // SimpleIndicatorPanel adds none of its own.
  KWO::AddAuthoredMethod(panel, "Restore", &IndicatorPanel::Restore);
  KWO::AddAuthoredMethod(panel, "IncrementProgress", &IndicatorPanel::IncrementProgress);
  // The second template argument names the base, which was registered just above; keep that order
  // when adding another panel.
  Component<SimpleIndicatorPanel, IndicatorPanel>("SimpleIndicatorPanel", "SimpleIndicatorPanel");
  // Lists only what the derived panel adds. The slider, fill speed and particle fields are
  // described once, on IndicatorPanel, so a change to them belongs there.
  engine::describe<SimpleIndicatorPanel>()
      .field("panelRect", &SimpleIndicatorPanel::panelRect)
      .field("movingSpeed", &SimpleIndicatorPanel::movingSpeed)
      .field("visiblePosition", &SimpleIndicatorPanel::visiblePosition)
      .field("invisiblePosition", &SimpleIndicatorPanel::invisiblePosition);
  Component<MultipleVisiblePositions>("MultipleVisiblePositions", "MultipleVisiblePositions");
  // The leading underscore is part of both registered names, matching the members.
  engine::describe<MultipleVisiblePositions>()
      .field("_indicatorPanel", &MultipleVisiblePositions::_indicatorPanel)
      .field("_listPoints", &MultipleVisiblePositions::_listPoints);
}

// Registers three independent components. The using declarations stay inside the function, so the
// short names do not spread to the other helpers.
void RegisterSmallKit() {
  using Vorlo::AnimationTrigger;
  using Vorlo::AutoAspectRatio;
  using Vorlo::TransformPulsationEffect;
  const auto& trigger = Component<AnimationTrigger>("AnimationTrigger", "Game.Scripts.Vorlo.AnimationTrigger");
  engine::describe<AnimationTrigger>().field("animationTriggered", &AnimationTrigger::animationTriggered);
  // Makes AnimationLastFrame reachable by name; the field above is described separately, since
  // fields and methods go through different calls.
  KWO::AddAuthoredMethod(trigger, "AnimationLastFrame", &AnimationTrigger::AnimationLastFrame);
  const auto& aspect = Component<AutoAspectRatio>("AutoAspectRatio", "Game.Scripts.Vorlo.AutoAspectRatio");
  // The XY list and its minimum and maximum size are separate entries from transformsToResize, so
  // describing one does not cover the other.
  engine::describe<AutoAspectRatio>()
      .field("defaultScreenWidth", &AutoAspectRatio::defaultScreenWidth)
      .field("defaultBorders", &AutoAspectRatio::defaultBorders)
      .field("transformsToResize", &AutoAspectRatio::transformsToResize)
      .field("transformsToResizeXY", &AutoAspectRatio::transformsToResizeXY)
      .field("minXYSize", &AutoAspectRatio::minXYSize)
      .field("maxXYSize", &AutoAspectRatio::maxXYSize);
  KWO::AddAuthoredMethod(aspect, "Scale", &AutoAspectRatio::Scale);
  // No handle is kept, since this component registers fields but no authored methods.
  Component<TransformPulsationEffect>("TransformPulsationEffect", "Game.Scripts.Vorlo.TransformPulsationEffect");
  engine::describe<TransformPulsationEffect>()
      .field("targetRectTransform", &TransformPulsationEffect::targetRectTransform)
      .field("delayRangeMin", &TransformPulsationEffect::delayRangeMin)
      .field("delayRangeMax", &TransformPulsationEffect::delayRangeMax)
      .field("pulsationLoops", &TransformPulsationEffect::pulsationLoops)
      .field("_pulsationValue", &TransformPulsationEffect::_pulsationValue);
}

// The pizza template and its pieces.
void RegisterPizzaTemplate() {
  using Pizza::IngredientManager;
  using Pizza::IngredientManagerToPour;
  using Pizza::PizzaManager;
  using Pizza::PizzasManager;
  // Registered before IngredientManagerToPour, which names it as its base.
  Component<IngredientManager>("IngredientManager", "Game.Scripts.Pizza.IngredientManager");
  engine::describe<IngredientManager>()
      .field("ingredientName", &IngredientManager::ingredientName)
      .field("ingredientOnPizzaSprite", &IngredientManager::ingredientOnPizzaSprite)
      .field("ingredientSprite", &IngredientManager::ingredientSprite)
      .field("onPlateSprite", &IngredientManager::onPlateSprite)
      .field("ingredientControllerType", &IngredientManager::ingredientControllerType)
      .field("onPizzaDefaultAlpha", &IngredientManager::onPizzaDefaultAlpha);
  Component<IngredientManagerToPour, IngredientManager>("IngredientManagerToPour",
                                                        "Game.Scripts.Pizza.IngredientManagerToPour");
  // Only the two added fields appear; the six shared ones are described on IngredientManager
  // above.
  engine::describe<IngredientManagerToPour>()
      .field("brush", &IngredientManagerToPour::brush)
      .field("layersToDraw", &IngredientManagerToPour::layersToDraw);
  Component<PizzaManager>("PizzaManager", "Game.Scripts.Pizza.PizzaManager");
  // The six sprites and texts of a pizza's stages are separate named entries, so a new stage needs
  // both a member and an entry here.
  engine::describe<PizzaManager>()
      .field("pizzaName", &PizzaManager::pizzaName)
      .field("pizzaRecipeSprite", &PizzaManager::pizzaRecipeSprite)
      .field("pizzaBakedSprite", &PizzaManager::pizzaBakedSprite)
      .field("pizzaDoughSprite", &PizzaManager::pizzaDoughSprite)
      .field("pizzaDoughSauceSprite", &PizzaManager::pizzaDoughSauceSprite)
      .field("pizzaDoughIngredientSprite", &PizzaManager::pizzaDoughIngredientSprite)
      .field("hotParticleSystem", &PizzaManager::hotParticleSystem)
      .field("ingredients", &PizzaManager::ingredients);
  // Holds the pizzas field and a respawn position; it is registered after PizzaManager, though no
  // base links the two.
  Component<PizzasManager>("PizzasManager", "Game.Scripts.Pizza.PizzasManager");
  engine::describe<PizzasManager>()
      .field("pizzas", &PizzasManager::pizzas)
      .field("respawnPosition", &PizzasManager::respawnPosition);
}

// The step framework, the kitchen's step listeners and its camera.
void RegisterCookingFlow() {
  using namespace Cooking;
  // Registered without a base argument, and its three fields are described here once rather than
  // in each concrete step's own list.
  Component<ACookingStepController>("ACookingStepController", "Game.Scripts.Cooking.ACookingStepController");
  engine::describe<ACookingStepController>()
      .field("cameraPosition", &ACookingStepController::cameraPosition)
      .field("cookStep", &ACookingStepController::cookStep)
      .field("isComplete", &ACookingStepController::isComplete);
  // CookingStepsGroup has a single described field, cookingSteps, while CookingStepsController
  // below describes a field named stepsGroup.
  Component<CookingStepsGroup>("CookingStepsGroup", "Game.Scripts.Cooking.CookingStepsGroup");
  engine::describe<CookingStepsGroup>().field("cookingSteps", &CookingStepsGroup::cookingSteps);
  Component<CookingStepsController>("CookingStepsController",
                                                             "Game.Scripts.Cooking.CookingStepsController");
  // pizzasManager is described here and again on CookingGameManager. Each entry binds a member of
  // its own class, so renaming the field in one class does not change the other.
  engine::describe<CookingStepsController>()
      .field("delayBetweenSteps", &CookingStepsController::delayBetweenSteps)
      .field("pizzasManager", &CookingStepsController::pizzasManager)
      .field("stepsGroup", &CookingStepsController::stepsGroup)
      .field("recipeSpriteRenderer", &CookingStepsController::recipeSpriteRenderer)
      .field("recipeOutPosition", &CookingStepsController::recipeOutPosition);
  Component<CookingGameManager>("CookingGameManager", "Game.Scripts.Cooking.CookingGameManager");
  engine::describe<CookingGameManager>()
      .field("pizzasManager", &CookingGameManager::pizzasManager)
      .field("stepsController", &CookingGameManager::stepsController);
  // This component and the tutorial manager after it are registered by name only, with no fields
  // described here.
  Component<CookingSmallBannerManager>("CookingSmallBannerManager", "Game.Scripts.Cooking.CookingSmallBannerManager");
  Component<CookingTutorialManager>("CookingTutorialManager", "Game.Scripts.Cooking.CookingTutorialManager");
  Component<CookingCameraController>("CookingCameraController", "Game.Scripts.Cooking.CookingCameraController");
  engine::describe<CookingCameraController>()
      .field("targetCamera", &CookingCameraController::targetCamera)
      .field("movingDuration", &CookingCameraController::movingDuration);
  Component<EnvironmentController>("EnvironmentController", "Game.Scripts.Cooking.EnvironmentController");
  // Its stepsController entry is separate from the one of the same name on CookingGameManager.
  engine::describe<EnvironmentController>()
      .field("stepsController", &EnvironmentController::stepsController)
      .field("rollerController", &EnvironmentController::rollerController)
      .field("gravyBoatController", &EnvironmentController::gravyBoatController)
      .field("cuttingKnifeController", &EnvironmentController::cuttingKnifeController)
      .field("cuttingController", &EnvironmentController::cuttingController);
}

}  // namespace

// Runs six local helpers and six registration functions declared in the included headers. The
// local helpers sit in an unnamed namespace, so a new one has no effect until it is called from
// here. Keep a base class's registration ahead of its derived classes when moving calls, as the
// helpers above do within themselves.
void RegisterGamePizzaTypes() {
  RegisterPizzaDataTypes();
  RegisterIdleTips();
  RegisterSoundHelpers();
  RegisterProgressPanels();
  RegisterSmallKit();
  RegisterPizzaTemplate();
  RegisterCookingFlow();
  RegisterPizzaToolKitTypes();
  RegisterPizzaStepTypes();
  RegisterPizzaFinishStepTypes();
  RegisterPizzaToppingTypes();
  RegisterPizzaSceneTypes();
}

}  // namespace Game::Scripts
