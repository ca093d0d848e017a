/*
 * Registers the burrito game's component types with the engine, giving each a short name, a full
 * name, its listed bases and, where it has any to expose, a set of named fields.
 * RegisterGameBurritoTypes is the entry point and calls one helper per group. The helpers share a
 * pattern: Component registers a type, then engine::describe ties field names to member pointers.
 * The names are strings written by hand, so renaming a class or member leaves them as they were,
 * and changing a string changes the registered name.
 */
#include "game/burrito/game_burrito_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/render/sprite_codec.hpp"
#include "game/burrito/corn/calculate_corn.hpp"
#include "game/burrito/corn/corn_cleaning_controller.hpp"
#include "game/burrito/corn/corn_grain.hpp"
#include "game/burrito/corn/progress_panel.hpp"
#include "game/burrito/folding/cook_meat_controller.hpp"
#include "game/burrito/painting/painting_sprite.hpp"
#include "game/burrito/folding/tortilla_controller.hpp"
#include "game/burrito/ingredients/chilli_sauce_ingredient.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/burrito/ingredients/ingredient_movement_handler.hpp"
#include "game/burrito/ingredients/multiple_ingredient_controller.hpp"
#include "game/burrito/ingredients/open_beans_bank.hpp"
#include "game/burrito/ingredients/piece_spread.hpp"
#include "game/burrito/ingredients/table_ingredients.hpp"
#include "game/burrito/ingredients/tortilla_ingredient_controller.hpp"
#include "game/burrito/scene/base_scene_controller.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/burrito/scene/tortilla_cooking.hpp"
#include "game/burrito/side_scene_types.hpp"

namespace KWO {

namespace {

using namespace Cooking;

// Component puts this on each type it registers, so the helpers below cannot disagree about the
// module.
constexpr const char* kModule = "game_burrito";

// The caller has to spell out the bases, since nothing is deduced from T: CookingController names
// BaseSceneController, while CookMeatController passes none and so leaves out its PieceSpreader
// and TutorialEvents parts. The full name is a literal as well; some types carry a namespace
// prefix in it and others do not, so look at the exact string before copying a line.
template <class T, class... Bases>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  // The helpers below ignore the returned TypeInfo; the call counts for its registration.
  return engine::register_component<T, Bases...>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

// The authored pieces of a spread, as both spreading components name them.
template <class T>
engine::Describe<T> SpreadFields(engine::Describe<T> described) {
  // These are pointers to members of PieceSpreader, so T has to derive from it, as
  // CookMeatController does.
  described.field("newParent", &PieceSpreader::newParent)
      .field("corns", &PieceSpreader::corns)
      .field("ingredientMoves", &PieceSpreader::ingredientMoves)
      .field("startPos", &PieceSpreader::startPos)
      .field("endPos", &PieceSpreader::endPos)
      .field("randomRadius", &PieceSpreader::randomRadius);
  // Handed back so that the caller can chain its own fields after the six shared ones.
  return described;
}

// Runs ahead of the other groups, so BaseSceneController is registered by the time RegisterHub
// names it as a base. IngredientMovementHandler is not named as a base in the helpers below; it is
// the mover that the meat bowl sends to a target for each piece.
void RegisterBases() {
  Component<BaseSceneController>("BaseSceneController", "BaseSceneController");
  Component<IngredientMovementHandler>("IngredientMovementHandler", "IngredientMovementHandler");
  engine::describe<IngredientMovementHandler>()
      .field("_spriteIngredient", &IngredientMovementHandler::_spriteIngredient)
      .field("_moveTime", &IngredientMovementHandler::_moveTime)
      .field("_offsetY", &IngredientMovementHandler::_offsetY);
}

void RegisterHub() {
  Component<CookingController, BaseSceneController>("CookingController", "Cooking.CookingController");
  // Several names here differ only in prefix and case, such as m_Beans and _beans, m_Corn and
  // _corn, or m_PepperHolder and _pepperHolder. They are separate members, so check both the
  // string and the pointer when editing a line.
  engine::describe<CookingController>()
      .field("_father", &CookingController::_father)
      .field("_gubbo", &CookingController::_gubbo)
      .field("m_Tortilla", &CookingController::m_Tortilla)
      .field("m_Chili", &CookingController::m_Chili)
      .field("m_Beans", &CookingController::m_Beans)
      .field("m_Corn", &CookingController::m_Corn)
      .field("m_CornBowl", &CookingController::m_CornBowl)
      .field("m_PepperHolder", &CookingController::m_PepperHolder)
      .field("_beans", &CookingController::_beans)
      .field("_corn", &CookingController::_corn)
      .field("_pepperHolder", &CookingController::_pepperHolder)
      .field("_tortillaCooking", &CookingController::_tortillaCooking)
      .field("fingerController", &CookingController::fingerController);
  // Registered without a base. At run time the folding scripts find it through
  // TortillaCooking::Instance: the meat bowl calls its MeatComplete, the folding tortilla its
  // Finish.
  Component<TortillaCooking>("TortillaCooking", "Cooking.TortillaCooking");
  engine::describe<TortillaCooking>()
      .field("_father", &TortillaCooking::_father)
      .field("_gubbo", &TortillaCooking::_gubbo)
      .field("tortilla", &TortillaCooking::tortilla)
      .field("chilli", &TortillaCooking::chilli)
      .field("guacamole", &TortillaCooking::guacamole)
      .field("beansBank", &TortillaCooking::beansBank)
      .field("cornBowl", &TortillaCooking::cornBowl)
      .field("meat", &TortillaCooking::meat)
      .field("peper", &TortillaCooking::peper)
      .field("knife", &TortillaCooking::knife)
      .field("_corn", &TortillaCooking::_corn)
      .field("_bowlWithPepper", &TortillaCooking::_bowlWithPepper)
      .field("m_CookMeat", &TortillaCooking::m_CookMeat)
      .field("m_AllMeatSprites", &TortillaCooking::m_AllMeatSprites)
      .field("m_TortillaController", &TortillaCooking::m_TortillaController)
      .field("fingerController", &TortillaCooking::fingerController)
      .field("platePosition", &TortillaCooking::platePosition);
}

// The common base is registered in the first line, ahead of the ingredients that name it; add new
// ingredients below it.
void RegisterIngredients() {
  Component<IngredientControllerBase>("IngredientControllerBase", "Cooking.IngredientControllerBase");
  Component<TortillaIngredientController, IngredientControllerBase>("TortillaIngredientController",
                                                                    "Cooking.TortillaIngredientController");
  engine::describe<TortillaIngredientController>()
      .field("tortillias", &TortillaIngredientController::tortillias)
      .field("fingerController", &TortillaIngredientController::fingerController)
      .field("currentIndex", &TortillaIngredientController::currentIndex);
  Component<ChilliSauceIngredient, IngredientControllerBase>("ChilliSauceIngredient", "Cooking.ChilliSauceIngredient");
  engine::describe<ChilliSauceIngredient>()
      .field("cap", &ChilliSauceIngredient::cap)
      .field("capOffPosition", &ChilliSauceIngredient::capOffPosition)
      .field("bottleTortPos", &ChilliSauceIngredient::bottleTortPos)
      .field("sauceEffect", &ChilliSauceIngredient::sauceEffect)
      .field("sauce", &ChilliSauceIngredient::sauce)
      .field("fingerController", &ChilliSauceIngredient::fingerController);
  Component<OpenBeansBank, IngredientControllerBase>("OpenBeansBank", "Cooking.OpenBeansBank");
  engine::describe<OpenBeansBank>()
      .field("cap", &OpenBeansBank::cap)
      .field("_capOffPosition", &OpenBeansBank::_capOffPosition)
      .field("beans", &OpenBeansBank::beans)
      .field("fingerController", &OpenBeansBank::fingerController);
  Component<MultipleIngredientController, IngredientControllerBase>("MultipleIngredientController",
                                                                    "Cooking.MultipleIngredientController");
  // SpreadFields begins the chain and the three fields below join what it returns, so a single
  // description holds all nine.
  SpreadFields(engine::describe<MultipleIngredientController>())
      .field("stage", &MultipleIngredientController::stage)
      .field("_isStartMoveUp", &MultipleIngredientController::_isStartMoveUp)
      .field("fingerController", &MultipleIngredientController::fingerController);
  // The strings repeat the spelling of the class letter for letter; changing it in a string alone
  // would register another name.
  Component<CornIngradient, IngredientControllerBase>("CornIngradient", "Cooking.CornIngradient");
  engine::describe<CornIngradient>().field("fingerController", &CornIngradient::fingerController);
  Component<PepperIngredientController, IngredientControllerBase>("PepperIngredientController",
                                                                  "Cooking.PepperIngredientController");
  engine::describe<PepperIngredientController>().field("boardPos", &PepperIngredientController::boardPos);
  // This type and KnifeIngredientController are registered without a describe call, so no fields
  // are named for them here.
  Component<GuacamoleIngredient, IngredientControllerBase>("GuacamoleIngredient", "Cooking.GuacamoleIngredient");
  Component<KnifeIngredientController, IngredientControllerBase>("KnifeIngredientController",
                                                                 "Cooking.KnifeIngredientController");
}

void RegisterFolding() {
  Component<CookMeatController>("CookMeatController", "Cooking.CookMeatController");
  // Left out are isActive and _tweenSound, which only matter while the scene runs. Entries of
  // m_MeatParts may be empty, as Activate skips those, and so may fingerController, which the tap
  // tests before use.
  SpreadFields(engine::describe<CookMeatController>())
      .field("_gubbo", &CookMeatController::_gubbo)
      .field("m_MeatParts", &CookMeatController::m_MeatParts)
      .field("fingerController", &CookMeatController::fingerController);
  Component<TortillaController>("TortillaController", "Cooking.TortillaController");
  // The order of m_SplashMask matters, since the stage is its index: entry 0 marks the bottom
  // fold, 1 the left and 2 the right. m_Collider and skeletonAnimation may stay empty, because
  // awake then looks for them on the same object. The three mask positions are local coordinates
  // where the masks come to rest, not where they start. isActive, stage and the clip lengths are
  // not described; awake and Activate fill them in.
  engine::describe<TortillaController>()
      .field("m_SplashEffects", &TortillaController::m_SplashEffects)
      .field("m_SplashMask", &TortillaController::m_SplashMask)
      .field("m_BottomIngradientMask", &TortillaController::m_BottomIngradientMask)
      .field("m_LeftIngradientMask", &TortillaController::m_LeftIngradientMask)
      .field("m_RightIngradientMask", &TortillaController::m_RightIngradientMask)
      .field("m_Collider", &TortillaController::m_Collider)
      .field("skeletonAnimation", &TortillaController::skeletonAnimation)
      .field("duration", &TortillaController::duration)
      .field("m_MaskPositionY", &TortillaController::m_MaskPositionY)
      .field("m_MaskLeftPositionX", &TortillaController::m_MaskLeftPositionX)
      .field("m_MaskRightPositionX", &TortillaController::m_MaskRightPositionX);
}

void RegisterCorn() {
  using namespace PaintingSpriteNamespace;
  // Its full name has no prefix, and neither has that of ProgressPanel, while the other types in
  // this group carry PaintingSpriteNamespace.
  Component<CornCleaningController>("CornCleaningController", "CornCleaningController");
  engine::describe<CornCleaningController>().field("m_Corn", &CornCleaningController::m_Corn);
  Component<CalculateCorn>("CalculateCorn", "PaintingSpriteNamespace.CalculateCorn");
  engine::describe<CalculateCorn>()
      .field("_progressPanel", &CalculateCorn::_progressPanel)
      .field("m_CornGrain", &CalculateCorn::m_CornGrain)
      .field("m_Plate", &CalculateCorn::m_Plate)
      .field("m_CornGrainGO", &CalculateCorn::m_CornGrainGO)
      .field("m_CornInBlow", &CalculateCorn::m_CornInBlow)
      .field("_tutorialHandler", &CalculateCorn::_tutorialHandler);
  Component<CornGrain>("CornGrain", "PaintingSpriteNamespace.CornGrain");
  engine::describe<CornGrain>().field("speed", &CornGrain::speed).field("time", &CornGrain::time);
  // The only type in this group that names a base; no fields are described for it here.
  Component<PaintingSprite, PaintingBase>("PaintingSprite", "PaintingSpriteNamespace.PaintingSprite");
  Component<ProgressPanel>("ProgressPanel", "ProgressPanel");
  engine::describe<ProgressPanel>()
      .field("_progressImage", &ProgressPanel::_progressImage)
      .field("_scale", &ProgressPanel::_scale)
      .field("_duration", &ProgressPanel::_duration)
      .field("ease", &ProgressPanel::ease);
}

}  // namespace

// RegisterBases has to stay ahead of RegisterHub if bases are to be registered before the types
// that name them. A new group needs its call added here, since nothing else in this namespace runs
// the helpers.
void RegisterGameBurritoTypes() {
  RegisterBases();
  RegisterHub();
  RegisterIngredients();
  RegisterFolding();
  RegisterCorn();
  RegisterBurritoSideSceneTypes();
}

}  // namespace KWO
