/*
 * Enters the jam scenes' component types into the engine's registries, so that authored data can
 * name them, fill their fields and call their methods. One call runs seven steps, one for each
 * group of types. A step registers a type first, then describes its fields and attaches methods to
 * the type record it got back, where there are any to expose. The strings are the keys that data
 * uses and the member pointers are what they lead to, so the two may differ. EventSoundController
 * is only looked up here, which means it has to be registered earlier.
 */
#include "game/classic/jam/jam_types.hpp"

#include <typeindex>

#include "engine/core/method_registry.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/render/sprite_codec.hpp"
#include "game/classic/jam/canning/canning_controller.hpp"
#include "game/classic/jam/cooking/jam_cooking_controller.hpp"
#include "game/classic/jam/gubbo.hpp"
#include "game/classic/jam/sorting/jam_controller.hpp"
#include "engine/core/type_registry.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/jam_legacy/drop_fruit_destroy.hpp"
#include "game/classic/jam_legacy/jam.hpp"
#include "game/classic/jam_legacy/jam_in_bank.hpp"
#include "game/classic/jam_legacy/jam_items.hpp"
#include "game/classic/jam_legacy/jam_stove.hpp"
#include "game/classic/start_legacy/book_click.hpp"
#include "game/classic/start_legacy/gui.hpp"
#include "game/classic/start_legacy/logo.hpp"
#include "game/classic/start_legacy/menu.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace KWO {

namespace {

// Component passes this to the registry for every type registered below, so they all belong to one
// module.
constexpr const char* kModule = "game_classic";

// Registers T and returns its type record. Callers keep the record only when they have methods to
// attach; for the others the call alone is enough.
template <class T>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  return engine::register_component<T>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

template <class T>
const engine::TypeInfo& Component(const char* name) {
  // For types whose short and full names are the same.
  return Component<T>(name, name);
}

// A routine method that authored data and start_routine can start by name.
template <class T>
void AddRoutine(const engine::TypeInfo& type, const char* name, engine::Coroutine (T::*method)()) {
  // The type passed in must be the record of T itself: the name is looked up on that type, and the
  // callback casts the component to T without a check.
  engine::MethodRegistry::instance().add_routine(
      type, name, engine::MethodArgKind::None,
      [method](engine::Component& component, const engine::MethodArg&) {
        // Calling the method only creates the coroutine; wrapping it as a routine hands it to
        // whoever asked for the name, who then runs it. The argument is ignored, in line with the
        // None kind above.
        return engine::routine((static_cast<T&>(component).*method)());
      });
}

// The four methods become callable by name. Talk and Move are not among them, since they take
// several arguments and return a handle; code calls those directly.
void RegisterMascot() {
  const auto& gubbo = Component<Gubbo>("Gubbo");
  AddAuthoredMethod(gubbo, "StopMove", &Gubbo::StopMove);
  AddAuthoredMethod(gubbo, "StopTalk", &Gubbo::StopTalk);
  AddAuthoredMethod(gubbo, "PlayRandomJoy", &Gubbo::PlayRandomJoy);
  // The one method here with a parameter: its int is the hash of an animator trigger, which Gubbo
  // casts back to unsigned before setting it.
  AddAuthoredMethod(gubbo, "PlayAnimation", &Gubbo::PlayAnimation);
}

// The using directive stays inside the function because the sorting and canning namespaces both
// have a Jar; opening both for the whole file would make that name ambiguous.
void RegisterSorting() {
  using namespace JamRecipe::Sorting;
  const auto& controller = Component<JamController>("JamController", "JamRecipe.Sorting.JamController");
  // The keys repeat the members' spelling letter for letter, friutSprites and dishtDropPosition
  // included. Correcting a key would cut it off from data written with the old spelling.
  engine::describe<JamController>()
      .field("gubbo", &JamController::gubbo)
      .field("madRoach", &JamController::madRoach)
      .field("trash", &JamController::trash)
      .field("jar", &JamController::jar)
      .field("basket", &JamController::basket)
      .field("basketDropPosition", &JamController::basketDropPosition)
      .field("spawnPoint", &JamController::spawnPoint)
      .field("fruitPref", &JamController::fruitPref)
      .field("otherPref", &JamController::otherPref)
      .field("friutSprites", &JamController::friutSprites)
      .field("othersSprites", &JamController::othersSprites)
      .field("dish", &JamController::dish)
      .field("dishtDropPosition", &JamController::dishtDropPosition)
      .field("dishCollider", &JamController::dishCollider);
  // JamController starts and stops this routine by the same string, in start and in SpawnItems, so
  // the name here and those two have to change together.
  AddRoutine(controller, "StartSpeak", &JamController::StartSpeak);
  const auto& fruit = Component<Fruit>("Fruit", "JamRecipe.Sorting.Fruit");
  // Makes the upward push available to bindings in the scene; the controller itself launches
  // fruits through DropFromBasket.
  AddAuthoredMethod(fruit, "AddForce", &Fruit::AddForce);
  Component<Other>("Other", "JamRecipe.Sorting.Other");
  Component<Roach>("Roach", "JamRecipe.Sorting.Roach");
  // Shares its short name with the canning Jar; the full name tells the two apart.
  Component<Jar>("Jar", "JamRecipe.Sorting.Jar");
  engine::describe<Jar>()
      .field("touchBc2d", &Jar::touchBc2d)
      .field("shadow", &Jar::shadow)
      .field("jarCollider", &Jar::jarCollider);
}

// The controller's fields link it to the kitchen objects, and the objects' own types follow. Only
// members listed here get an authored name; for instance the colander's rb2d and the sugar's
// sugarInBowlDelay do not.
void RegisterCooking() {
  using namespace JamRecipe::Cooking;
  using C = JamCookingController;
  Component<C>("JamCookingController", "JamRecipe.Cooking.JamCookingController");
  // One key differs from its member: data says jar, while the controller holds it as jarTemplate.
  engine::describe<C>()
      .field("colander", &C::colander)
      .field("sugar", &C::sugar)
      .field("jug", &C::jug)
      .field("glass", &C::glass)
      .field("timer", &C::timer)
      .field("valve", &C::valve)
      .field("saucepan", &C::saucepan)
      .field("fire", &C::fire)
      .field("gubbo", &C::gubbo)
      .field("gubboPosition", &C::gubboPosition)
      .field("gubboPosition1", &C::gubboPosition1)
      .field("gubboPosition2", &C::gubboPosition2)
      .field("jar", &C::jarTemplate)
      .field("jarStartPosition", &C::jarStartPosition);
  Component<Colander>("Colander", "JamRecipe.Cooking.Colander");
  engine::describe<Colander>()
      .field("cover", &Colander::cover)
      .field("bottomLow", &Colander::bottomLow)
      .field("bottomHigh", &Colander::bottomHigh);
  Component<Valve>("Valve", "JamRecipe.Cooking.Valve");
  engine::describe<Valve>().field("water", &Valve::water).field("coldValve", &Valve::coldValve);
  Component<Sugar>("Sugar", "JamRecipe.Cooking.Sugar");
  engine::describe<Sugar>().field("animator", &Sugar::animator).field("sugarInBowl", &Sugar::sugarInBowl);
  const auto& jug = Component<Jug>("Jug", "JamRecipe.Cooking.Jug");
  // These fields are strings with defaults set in the class, waterinGlass and waterinGlass2, which
  // authored values can replace.
  engine::describe<Jug>().field("waterinGlass", &Jug::waterinGlass).field("waterinGlass2", &Jug::waterinGlass2);
  // The pour clips call this by name as an animation event, so the string must match the one
  // stored in the clips. The glass below has a method of the same name, kept apart by its type
  // record.
  AddAuthoredMethod(jug, "PlayWaterSound", &Jug::PlayWaterSound);
  const auto& glass = Component<Glass>("Glass", "JamRecipe.Cooking.Glass");
  engine::describe<Glass>().field("waterbowl", &Glass::waterbowl);
  AddAuthoredMethod(glass, "PlayWaterSound", &Glass::PlayWaterSound);
  Component<Saucepan>("Saucepan", "JamRecipe.Cooking.Saucepan");
  engine::describe<Saucepan>()
      .field("bubbles", &Saucepan::bubbles)
      .field("bubblePop", &Saucepan::bubblePop)
      .field("water", &Saucepan::water)
      .field("spoon", &Saucepan::spoon);
  Component<Timer>("Timer", "JamRecipe.Cooking.Timer");
  engine::describe<Timer>()
      .field("hourArrow", &Timer::hourArrow)
      .field("minutesArrow", &Timer::minutesArrow)
      .field("secondArrow", &Timer::secondArrow);
}

// Opens the canning namespace alone, so Jar, Cap and Spoon below mean the canning classes.
void RegisterCanning() {
  using namespace JamRecipe::Canning;
  Component<CanningController>("CanningController", "JamRecipe.Canning.CanningController");
  engine::describe<CanningController>()
      .field("gubbo", &CanningController::gubbo)
      .field("spoon", &CanningController::spoon)
      .field("_listJars", &CanningController::_listJars)
      .field("_listTopJars", &CanningController::_listTopJars);
  Component<Jar>("Jar", "JamRecipe.Canning.Jar");
  // The index is authored on each jar, next to the references to its parts.
  engine::describe<Jar>().field("index", &Jar::index).field("jam", &Jar::jam).field("bc2d", &Jar::bc2d);
  Component<Cap>("Cap", "JamRecipe.Canning.Cap");
  engine::describe<Cap>().field("animator", &Cap::animator).field("bc2d", &Cap::bc2d);
  const auto& spoon = Component<Spoon>("Spoon", "JamRecipe.Canning.Spoon");
  engine::describe<Spoon>().field("sr", &Spoon::sr).field("animator", &Spoon::animator);
  // Needs the record kept from the registration above, since the method is attached to the type
  // and not to an object.
  AddAuthoredMethod(spoon, "NextStep", &Spoon::NextStep);
}

// Here Jam alone exposes fields; the seven types after it are registered by name only, which lets
// scenes carry them but gives data nothing to fill in.
void RegisterOlderSorting() {
  Component<Jam>("Jam");
  engine::describe<Jam>()
      .field("FruitList", &Jam::FruitList)
      .field("OtherList", &Jam::OtherList)
      .field("PointList", &Jam::PointList)
      .field("PointToBank", &Jam::PointToBank)
      .field("basket", &Jam::basket)
      .field("Dish", &Jam::Dish)
      .field("Bank", &Jam::Bank)
      .field("Tarakan", &Jam::Tarakan)
      .field("Bin", &Jam::Bin);
  Component<JamMoveOutBasket>("JamMoveOutBasket");
  Component<TarakanObj>("TarakanObj");
  Component<KillTarakan>("KillTarakan");
  Component<BinCollisionJam>("BinCollisionJam");
  Component<ButtonBin>("ButtonBin");
  Component<bankScript>("bankScript");
  Component<DropFruitDestroy>("DropFruitDestroy");
}

// The older stove keeps its parts as fields of one component, so names such as Valve, Sugar and
// Jug are members of JamStove here and not the cooking classes of the same name.
void RegisterOlderStoveAndCanning() {
  Component<JamStove>("JamStove");
  engine::describe<JamStove>()
      .field("Water", &JamStove::Water)
      .field("Valve", &JamStove::Valve)
      .field("Colander", &JamStove::Colander)
      .field("ColanderUp", &JamStove::ColanderUp)
      .field("ColanderHelp", &JamStove::ColanderHelp)
      .field("Sugar", &JamStove::Sugar)
      .field("Glass", &JamStove::Glass)
      .field("Jug", &JamStove::Jug)
      .field("WaterSizeBowl", &JamStove::WaterSizeBowl)
      .field("bubble", &JamStove::bubble)
      .field("Spoon", &JamStove::Spoon)
      .field("Fire", &JamStove::Fire)
      .field("Bowl", &JamStove::Bowl)
      .field("Hour", &JamStove::Hour)
      .field("Minutes", &JamStove::Minutes)
      .field("Secund", &JamStove::Secund)
      .field("TimerHour", &JamStove::TimerHour)
      .field("BubblePop", &JamStove::BubblePop)
      .field("SugarSpoon", &JamStove::SugarSpoon);
  Component<JamStoveCollision>("JamStoveCollision");
  Component<JamInBank>("JamInBank");
  engine::describe<JamInBank>().field("spoonAnimator", &JamInBank::spoonAnimator).field("Bank", &JamInBank::Bank);
  // The receiver's events of these scenes.
  using E = EventSoundController;
  // Finds the record of a type that is registered elsewhere. Without it the events cannot be
  // attached and the function returns, which is why this part comes last: the types above are
  // registered either way.
  const auto* receiver = engine::TypeRegistry::instance().find(std::type_index(typeid(E)));
  if (!receiver) return;
  // The table works because all seven methods share one signature, no arguments and no result; a
  // method of another shape would need its own call.
  const std::pair<const char*, void (E::*)()> events[] = {
      {"SugarInBowl", &E::SugarInBowl},     {"WaterGlass", &E::WaterGlass},       {"WaterInJag", &E::WaterInJag},
      {"WaterInBowl", &E::WaterInBowl},     {"WaterBowlSize", &E::WaterBowlSize}, {"JamInBankSize", &E::JamInBankSize},
      {"JamInBankSizeEnd", &E::JamInBankSizeEnd},
  };
  for (const auto& [name, method] : events) AddAuthoredMethod(*receiver, name, method);
}

// The start path's types, with the methods its buttons and book call by name.
void RegisterOlderStartPath() {
  Component<logo>("logo");
  Component<Menu>("Menu");
  engine::describe<Menu>()
      .field("menuBlin", &Menu::menuBlin)
      .field("menuTort", &Menu::menuTort)
      .field("menuKeks", &Menu::menuKeks)
      .field("menuZnakVoprosa", &Menu::menuZnakVoprosa)
      .field("vimsaAnim", &Menu::vimsaAnim)
      .field("vimsamom", &Menu::vimsamom)
      .field("go_to_main_template", &Menu::go_to_main_template);
  const auto& buttons = Component<gui>("gui");
  engine::describe<gui>()
      .field("play", &gui::play)
      .field("vimmsa", &gui::vimmsa)
      .field("infomenu", &gui::infomenu)
      .field("languages", &gui::languages)
      .field("sounds", &gui::sounds)
      .field("russian", &gui::russian)
      .field("english", &gui::english)
      .field("espan", &gui::espan)
      .field("franse", &gui::franse)
      .field("portugal", &gui::portugal)
      .field("onsound", &gui::onsound)
      .field("nosound", &gui::nosound);
  // The first entry spells out std::pair because the list's type is deduced from it; the braced
  // entries then convert to that type, so each method must have the same signature.
  for (const auto& [name, method] : {std::pair{"playgame", &gui::playgame}, {"info", &gui::info}, {"sound", &gui::sound},
                                     {"lang", &gui::lang}, {"exit", &gui::exit}, {"menu", &gui::menu},
                                     {"sitecompany", &gui::sitecompany}}) {
    AddAuthoredMethod(buttons, name, method);
  }
  const auto& book = Component<bookClick>("bookClick");
  engine::describe<bookClick>().field("bookAnimator", &bookClick::bookAnimator);
  AddAuthoredMethod(book, "OpenBook", &bookClick::OpenBook);
}

}  // namespace

// The steps pass nothing to one another; what counts is that the sound receiver's type is already
// registered when this runs.
void RegisterJamTypes() {
  RegisterMascot();
  RegisterSorting();
  RegisterCooking();
  RegisterCanning();
  RegisterOlderSorting();
  RegisterOlderStoveAndCanning();
  RegisterOlderStartPath();
}

}  // namespace KWO
