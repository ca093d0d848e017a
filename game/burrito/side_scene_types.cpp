/*
 * Tells the engine about the components of the burrito's side scenes: slicing, meat preparation,
 * frying and the drink. Each class is first registered under its names, then its exposed members
 * are described as pairs of a string and a member pointer. Two controllers also expose methods,
 * which are attached to the type record that their registration returned. One entry point runs the
 * four file-local groups in turn, and the code keeps no state of its own between them.
 */
#include "game/burrito/side_scene_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/render/sprite_codec.hpp"
#include "game/burrito/drink/blot_script.hpp"
#include "game/burrito/drink/other_ingradient_script.hpp"
#include "game/burrito/drink/spatula_script.hpp"
#include "game/burrito/drink/sunsgrita_controller.hpp"
#include "game/burrito/drink/vegetable_for_sunsgrita_script.hpp"
#include "game/burrito/meat/cooking_meat_controller.hpp"
#include "game/burrito/meat/knife_script.hpp"
#include "game/burrito/meat/meat_part.hpp"
#include "game/burrito/meat/meat_script.hpp"
#include "game/burrito/meat/raw_meat_script.hpp"
#include "game/burrito/meat/timer_controller.hpp"
#include "game/burrito/meat/washbasin_script.hpp"
#include "game/burrito/meat/washing_slicing_meat_controller.hpp"
#include "game/burrito/slicing/slicing_part.hpp"
#include "game/burrito/slicing/slicing_vegetables_controller.hpp"
#include "game/burrito/slicing/vegetable_script.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace KWO {

namespace {

using namespace Cooking;

// Registers T with its listed bases and the common module name, so a call supplies just the two
// names. For MeatPart the Bases pack is empty, and the record gets the short name MeatPart, the
// full name Cooking.MeatPart and the module game_burrito. Pass string literals: the names travel
// as bare pointers, and a literal stays valid for the whole run. The returned reference matters
// only where methods are added afterwards.
template <class T, class... Bases>
const engine::TypeInfo& SideComponent(const char* short_name, const char* full_name) {
  return engine::register_component<T, Bases...>(
      {.short_name = short_name, .full_name = full_name, .module = "game_burrito"});
}

// Registration comes before description for each type, an order to keep when adding one. The
// compiler checks that a member pointer exists on the class, but not that the string beside it
// agrees, so a mistyped string still builds.
void RegisterSlicing() {
  SideComponent<SlicingVegetablesController>("SlicingVegetablesController", "Cooking.SlicingVegetablesController");
  // The strings repeat the member names letter for letter, as in m_BoardPostition. Renaming a
  // member in C++ leaves its string alone, while editing the string changes the name the field is
  // registered under, so treat them as two separate decisions.
  engine::describe<SlicingVegetablesController>()
      .field("_father", &SlicingVegetablesController::_father)
      .field("_gubbo", &SlicingVegetablesController::_gubbo)
      .field("_fatherKnife", &SlicingVegetablesController::_fatherKnife)
      .field("m_PlateTargetPosition", &SlicingVegetablesController::m_PlateTargetPosition)
      .field("m_BoardPostition", &SlicingVegetablesController::m_BoardPostition)
      .field("m_KnifePostition", &SlicingVegetablesController::m_KnifePostition)
      .field("m_SlicingParticleSystem", &SlicingVegetablesController::m_SlicingParticleSystem)
      .field("m_SlicingVegetable", &SlicingVegetablesController::m_SlicingVegetable)
      .field("m_TopPosition", &SlicingVegetablesController::m_TopPosition)
      .field("fingerController", &SlicingVegetablesController::fingerController)
      .field("_tutorialHandler", &SlicingVegetablesController::_tutorialHandler)
      .field("time", &SlicingVegetablesController::time);
  SideComponent<VegetableScript>("VegetableScript", "Cooking.VegetableScript");
  // The fingerController entry here is independent of the one on SlicingVegetablesController: a
  // description belongs to a single class, so equal field names neither clash nor share a value.
  engine::describe<VegetableScript>()
      .field("m_TypeVegetable", &VegetableScript::m_TypeVegetable)
      .field("m_SlicingParts", &VegetableScript::m_SlicingParts)
      .field("fingerController", &VegetableScript::fingerController)
      .field("m_Collider", &VegetableScript::m_Collider)
      .field("m_Renderer", &VegetableScript::m_Renderer);
  SideComponent<SlicingPart>("SlicingPart", "Cooking.SlicingPart");
  // The calls chain, so one statement builds the whole description; a member left out of the chain
  // is not part of it.
  engine::describe<SlicingPart>().field("speed", &SlicingPart::speed).field("time", &SlicingPart::time);
}

// MeatScript exposes a _cookingMeatController field here, while CookingMeatController itself is
// registered only in the next group. Look across the groups, not just within one, before moving or
// removing a type.
void RegisterMeatPieces() {
  SideComponent<MeatScript>("MeatScript", "Cooking.MeatScript");
  engine::describe<MeatScript>()
      .field("_cookingMeatController", &MeatScript::_cookingMeatController)
      .field("m_SlicingPosition", &MeatScript::m_SlicingPosition)
      .field("time", &MeatScript::time)
      .field("spriteMeat", &MeatScript::spriteMeat);
  SideComponent<KnifeScript>("KnifeScript", "Cooking.KnifeScript");
  engine::describe<KnifeScript>()
      .field("m_TargetPosition", &KnifeScript::m_TargetPosition)
      .field("m_Type", &KnifeScript::m_Type)
      .field("m_KnifeSkeelton", &KnifeScript::m_KnifeSkeelton)
      .field("m_StartPosition", &KnifeScript::m_StartPosition)
      .field("m_StartRotation", &KnifeScript::m_StartRotation)
      .field("m_Renderer", &KnifeScript::m_Renderer)
      .field("time", &KnifeScript::time)
      .field("m_SlicingRotation", &KnifeScript::m_SlicingRotation);
  SideComponent<WashbasinScript>("WashbasinScript", "Cooking.WashbasinScript");
  engine::describe<WashbasinScript>()
      .field("m_ColdWater", &WashbasinScript::m_ColdWater)
      .field("m_HotWater", &WashbasinScript::m_HotWater)
      .field("m_Water", &WashbasinScript::m_Water)
      .field("m_Splash", &WashbasinScript::m_Splash)
      .field("time", &WashbasinScript::time);
  SideComponent<WashingSlicingMeatController>("WashingSlicingMeatController", "Cooking.WashingSlicingMeatController");
  engine::describe<WashingSlicingMeatController>()
      .field("m_Meat", &WashingSlicingMeatController::m_Meat)
      .field("m_Washbasin", &WashingSlicingMeatController::m_Washbasin)
      .field("m_Knife", &WashingSlicingMeatController::m_Knife)
      .field("m_MeatPartPosition", &WashingSlicingMeatController::m_MeatPartPosition)
      .field("m_KnifePosition", &WashingSlicingMeatController::m_KnifePosition);
  SideComponent<MeatPart>("MeatPart", "Cooking.MeatPart");
  // The time entry is separate on each piece type, so a value set on MeatPart leaves MeatScript,
  // KnifeScript and WashbasinScript as they are.
  engine::describe<MeatPart>()
      .field("m_Renderer", &MeatPart::m_Renderer)
      .field("m_Collider", &MeatPart::m_Collider)
      .field("time", &MeatPart::time);
}

// TimerController exposes _cookingMeatController and CookingMeatController exposes
// m_TimerController. These are two separate fields, and describing one does not fill in the other.
void RegisterFrying() {
  SideComponent<CookingMeatController>("CookingMeatController", "Cooking.CookingMeatController");
  engine::describe<CookingMeatController>()
      .field("m_Meat", &CookingMeatController::m_Meat)
      .field("m_Knife", &CookingMeatController::m_Knife)
      .field("m_FryingPanMeatPositions", &CookingMeatController::m_FryingPanMeatPositions)
      .field("m_RawMeatSprites", &CookingMeatController::m_RawMeatSprites)
      .field("m_TimerController", &CookingMeatController::m_TimerController)
      .field("m_MeatParticleSystem", &CookingMeatController::m_MeatParticleSystem)
      .field("fingerController", &CookingMeatController::fingerController);
  SideComponent<RawMeatScript>("RawMeatScript", "Cooking.RawMeatScript");
  engine::describe<RawMeatScript>().field("time", &RawMeatScript::time).field("m_Renderer", &RawMeatScript::m_Renderer);
  // Kept by reference, unlike the registrations above it, because the method entries below must be
  // attached to this very type record.
  const engine::TypeInfo& timer = SideComponent<TimerController>("TimerController", "Cooking.TimerController");
  engine::describe<TimerController>()
      .field("_cookingMeatController", &TimerController::_cookingMeatController)
      .field("_onImage", &TimerController::_onImage)
      .field("_offImage", &TimerController::_offImage)
      .field("_timer", &TimerController::_timer)
      .field("_fireImage", &TimerController::_fireImage)
      .field("_skipButton", &TimerController::_skipButton)
      .field("minutesText", &TimerController::minutesText)
      .field("secondsText", &TimerController::secondsText)
      .field("plusButton", &TimerController::plusButton)
      .field("minusButton", &TimerController::minusButton)
      .field("startButton", &TimerController::startButton)
      .field("_particleOilInoilsInAFryingPan", &TimerController::_particleOilInoilsInAFryingPan)
      .field("_helpFingerController", &TimerController::_helpFingerController)
      .field("givenTime", &TimerController::givenTime)
      .field("_timeSkipGame", &TimerController::_timeSkipGame);
  // These entries make four methods available by name. The pointer selects the code and the string
  // is the registered name, so a method renamed in C++ needs its pointer updated while the string
  // can stay. Removing an entry takes the name away even though the method itself still compiles.
  AddAuthoredMethod(timer, "PowerButton", &TimerController::PowerButton);
  AddAuthoredMethod(timer, "IncrementSeconds", &TimerController::IncrementSeconds);
  AddAuthoredMethod(timer, "DecrementSeconds", &TimerController::DecrementSeconds);
  AddAuthoredMethod(timer, "StartCountdown", &TimerController::StartCountdown);
}

void RegisterDrink() {
  // The one registration here with a non-empty Bases pack: BaseSceneController is passed on
  // explicitly, since the helper forwards only the bases it is given and does not derive them from
  // the class.
  const engine::TypeInfo& controller =
      SideComponent<SunsgritaController, BaseSceneController>("SunsgritaController", "Cooking.SunsgritaController");
  // Tomato, orange and lime each have one entry among the father's transforms and one among the
  // juices, so a further kind following this pattern would need an entry in both sets.
  engine::describe<SunsgritaController>()
      .field("m_Father", &SunsgritaController::m_Father)
      .field("m_Gubbo", &SunsgritaController::m_Gubbo)
      .field("m_Pig", &SunsgritaController::m_Pig)
      .field("m_Fox", &SunsgritaController::m_Fox)
      .field("m_Raccoon", &SunsgritaController::m_Raccoon)
      .field("m_FatherTomatoTransform", &SunsgritaController::m_FatherTomatoTransform)
      .field("m_FatherOrangeTransform", &SunsgritaController::m_FatherOrangeTransform)
      .field("m_FatherLimeTransform", &SunsgritaController::m_FatherLimeTransform)
      .field("m_IngradientTransform", &SunsgritaController::m_IngradientTransform)
      .field("m_TomatoJuce", &SunsgritaController::m_TomatoJuce)
      .field("m_OrangeJuce", &SunsgritaController::m_OrangeJuce)
      .field("m_LimeJuce", &SunsgritaController::m_LimeJuce)
      .field("m_UpperJucePosition", &SunsgritaController::m_UpperJucePosition)
      .field("m_Splash", &SunsgritaController::m_Splash)
      .field("m_SplashDirection", &SunsgritaController::m_SplashDirection)
      .field("m_Spatula", &SunsgritaController::m_Spatula)
      .field("_products", &SunsgritaController::_products)
      .field("m_SplashMaterial", &SunsgritaController::m_SplashMaterial)
      .field("m_Tomatoes", &SunsgritaController::m_Tomatoes)
      .field("m_LimeAndOrange", &SunsgritaController::m_LimeAndOrange)
      .field("m_OtherIngradient", &SunsgritaController::m_OtherIngradient)
      .field("_tutorialHandler", &SunsgritaController::_tutorialHandler)
      .field("fingerController", &SunsgritaController::fingerController);
  // Both methods are attached to the controller's record. SpatulaComplite is therefore registered
  // on SunsgritaController, not on SpatulaScript, despite its name.
  AddAuthoredMethod(controller, "StartAction", &SunsgritaController::StartAction);
  AddAuthoredMethod(controller, "SpatulaComplite", &SunsgritaController::SpatulaComplite);
  SideComponent<VegetableForSunsgritaScript>("VegetableForSunsgritaScript", "Cooking.VegetableForSunsgritaScript");
  engine::describe<VegetableForSunsgritaScript>()
      .field("m_Type", &VegetableForSunsgritaScript::m_Type)
      .field("m_Shadow", &VegetableForSunsgritaScript::m_Shadow)
      .field("m_BoxCollider", &VegetableForSunsgritaScript::m_BoxCollider);
  SideComponent<OtherIngradientScript>("OtherIngradientScript", "Cooking.OtherIngradientScript");
  engine::describe<OtherIngradientScript>()
      .field("m_Type", &OtherIngradientScript::m_Type)
      .field("m_ParticleSystem", &OtherIngradientScript::m_ParticleSystem)
      .field("time", &OtherIngradientScript::time);
  SideComponent<SpatulaScript>("SpatulaScript", "Cooking.SpatulaScript");
  engine::describe<SpatulaScript>()
      .field("m_TopPosition", &SpatulaScript::m_TopPosition)
      .field("m_PitcherPosition", &SpatulaScript::m_PitcherPosition)
      .field("m_Juce", &SpatulaScript::m_Juce)
      .field("fingerController", &SpatulaScript::fingerController)
      .field("time", &SpatulaScript::time);
  SideComponent<BlotScript>("BlotScript", "Cooking.BlotScript");
  // The three colours are separate fields beside m_Blots, so a further colour would need its own
  // entry.
  engine::describe<BlotScript>()
      .field("m_Blots", &BlotScript::m_Blots)
      .field("m_Orange", &BlotScript::m_Orange)
      .field("m_Green", &BlotScript::m_Green)
      .field("m_Red", &BlotScript::m_Red);
}

}  // namespace

// The only function here that other code can call; it has to run before anything looks these types
// up by name. The groups pass nothing to each other, and a new group has no effect until it is
// called from here.
void RegisterBurritoSideSceneTypes() {
  RegisterSlicing();
  RegisterMeatPieces();
  RegisterFrying();
  RegisterDrink();
}

}  // namespace KWO
