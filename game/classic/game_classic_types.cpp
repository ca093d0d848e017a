/*
 * Registers the classic game's components and value types with the engine, together with the names
 * of their fields and callable methods. Each group function registers a type, describes its fields
 * as pairs of name and member pointer, and adds methods to the TypeInfo that registration
 * returned. RegisterGameClassicTypes runs the groups and then hands over to the cake, jam and
 * dessert registrations. The strings are separate from the C++ names: several differ from their
 * members, so renaming a member must leave its string alone.
 */
#include "game/classic/game_classic_types.hpp"

#include "engine/core/method_registry.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "game/classic/cake_types.hpp"
#include "game/classic/dough/dough_colour_blend.hpp"
#include "game/classic/dough/level1.hpp"
#include "game/classic/dough/level2.hpp"
#include "game/classic/dough/arrow.hpp"
#include "game/classic/cupcake_table/stolkeks.hpp"
#include "game/classic/dessert_types.hpp"
#include "game/classic/ovens/duhovka.hpp"
#include "game/classic/ovens/duhovkatort.hpp"
#include "game/classic/eating/cake_controller.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/eggs/ketchup_bottle_handler.hpp"
#include "game/classic/eggs/level4.hpp"
#include "game/classic/eggs/on_ketchup_tap.hpp"
#include "game/classic/eggs/stolegs.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/jam/jam_types.hpp"
#include "game/classic/kitchen_tools/collider_enter_pan.hpp"
#include "game/classic/kitchen_tools/knife_controller.hpp"
#include "game/classic/lines/drawline.hpp"
#include "game/classic/lines/get_color.hpp"
#include "game/classic/lines/line_particle.hpp"
#include "game/classic/pancake/blinsl.hpp"
#include "game/classic/pancake/blinup.hpp"
#include "game/classic/pancake/countblin.hpp"
#include "game/classic/pancake/plating_detectors.hpp"
#include "game/classic/pancake/plita.hpp"
#include "game/classic/pancake_table/get_sirop.hpp"
#include "game/classic/pancake_table/stolblin.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace KWO {

namespace {

// Shared by both helpers below, so components and value types are filed under the same module.
constexpr const char* kModule = "game_classic";

template <class T, class... Bases>
const engine::TypeInfo& Component(const char* name) {
  // The full name equals the short one, with no namespace in it, so names must be unique by
  // themselves. The returned TypeInfo is what AddAuthoredMethod needs, which is why callers with
  // methods keep it and the others drop it.
  return engine::register_component<T, Bases...>({.short_name = name, .full_name = name, .module = kModule});
}

template <class T>
void ValueType(const char* name) {
  // Value types are plain data such as gradient keys. Nothing is returned, as no methods are
  // attached to them here.
  engine::register_value_type<T>({.short_name = name, .full_name = name, .module = kModule});
}

void RegisterEating() {
  // Registration comes first because the methods below are added to the TypeInfo it returns.
  const auto& eating = Component<EatingController>("EatingController");
  engine::describe<EatingController>()
      .field("tort", &EatingController::tort)
      .field("tortInTarelka", &EatingController::tortInTarelka)
      .field("_gubboSkeleton", &EatingController::_gubboSkeleton)
      .field("_skeletonAnimation", &EatingController::_skeletonAnimation)
      .field("_innerJam", &EatingController::_innerJam)
      .field("followClamp", &EatingController::followClamp);
  AddAuthoredMethod(eating, "DestroyCake", &EatingController::DestroyCake);
  AddAuthoredMethod(eating, "EndLevel", &EatingController::EndLevel);
  AddAuthoredMethod(eating, "DecreaseFood", &EatingController::DecreaseFood);
  AddAuthoredMethod(eating, "ShowFoodInHand", &EatingController::ShowFoodInHand);
  // CakeController exposes four methods and no fields, so it has no describe call.
  const auto& cake = Component<CakeController>("CakeController");
  AddAuthoredMethod(cake, "CakeEat", &CakeController::CakeEat);
  AddAuthoredMethod(cake, "EndEat", &CakeController::EndEat);
  AddAuthoredMethod(cake, "EatSound", &CakeController::EatSound);
  AddAuthoredMethod(cake, "EatJam", &CakeController::EatJam);
}

void RegisterEventReceiver() {
  using E = EventSoundController;
  const auto& receiver = Component<E>("EventSoundController");
  // Both flags are described as fields, yet awake sets them to true, so a value loaded before
  // awake does not last.
  engine::describe<E>().field("mixdis", &E::mixdis).field("IsEndFlour", &E::IsEndFlour);
  // One table suits these events because they share the signature void(), and a member pointer of
  // another shape would not compile. It lists the effect sounds and the two dough prompts; the
  // scene events declared in the same class are not among them. The string must match the event
  // name in the clip exactly.
  const std::pair<const char*, void (E::*)()> events[] = {
      {"egg01", &E::egg01},   {"egg02", &E::egg02},       {"salt", &E::salt},
      {"shugar", &E::shugar}, {"whitepowder", &E::whitepowder}, {"oil", &E::oil},
      {"milk", &E::milk},     {"cocoa", &E::cocoa},       {"lime", &E::lime},
      {"soda", &E::soda},     {"mixer", &E::mixer},       {"form", &E::form},
      {"owen", &E::owen},     {"dough", &E::dough},       {"boilin_oil_loop", &E::boilin_oil_loop},
      {"andFurtherwhitepowder", &E::andFurtherwhitepowder}, {"andFurtherShugar", &E::andFurtherShugar},
  };
  // The binding unpacks each pair by reference, and the loop adds it just as a single
  // AddAuthoredMethod call would.
  for (const auto& [name, method] : events) AddAuthoredMethod(receiver, name, method);
}

void RegisterDough() {
  // The returned TypeInfo is dropped, since neither type in this group has methods to add.
  Component<DoughColourBlend>("DoughColourBlend");
  engine::describe<DoughColourBlend>().field("dough", &DoughColourBlend::dough).field("target", &DoughColourBlend::target);
  Component<level1>("level1");
  // Here each string repeats its member's name. level2 below differs: there the name "testo" leads
  // to another member than it does here.
  engine::describe<level1>()
      .field("vimsaAnim", &level1::vimsaAnim)
      .field("sovok", &level1::sovok)
      .field("muka1", &level1::muka1)
      .field("mukabanka", &level1::mukabanka)
      .field("sol", &level1::sol)
      .field("loska", &level1::loska)
      .field("saxarok", &level1::saxarok)
      .field("egs", &level1::egs)
      .field("egsr", &level1::egsr)
      .field("oil", &level1::oil)
      .field("oilkapli", &level1::oilkapli)
      .field("milk", &level1::milk)
      .field("testonalivat", &level1::testonalivat)
      .field("mloshka", &level1::mloshka)
      .field("mloshkaSprite", &level1::mloshkaSprite)
      .field("brizg", &level1::brizg)
      .field("cam", &level1::cam)
      .field("testo", &level1::testo)
      .field("aColor", &level1::aColor)
      .field("gubka", &level1::gubka)
      .field("gubkaAudio", &level1::gubkaAudio)
      .field("kapli", &level1::kapli)
      .field("DestroyEnd", &level1::DestroyEnd);
}

void RegisterFrying() {
  // The stove keeps its TypeInfo for two methods, ReloadScene and buttonext, whose strings are the
  // names callers must use.
  const auto& stove = Component<plita>("plita");
  engine::describe<plita>()
      .field("miska", &plita::miska)
      .field("blin", &plita::blin)
      .field("VimsaAnimator", &plita::VimsaAnimator)
      .field("TextSize", &plita::TextSize)
      .field("sli", &plita::sli)
      .field("dum", &plita::dum)
      .field("tcount", &plita::tcount)
      .field("_isOneClickDough", &plita::_isOneClickDough)
      .field("_helpFinger", &plita::_helpFinger);
  AddAuthoredMethod(stove, "ReloadScene", &plita::ReloadScene);
  AddAuthoredMethod(stove, "buttonext", &plita::buttonext);
  Component<blinup>("blinup");
  engine::describe<blinup>().field("slider", &blinup::slider).field("auds", &blinup::auds);
  // Registered by name alone: no fields are described and no methods added, so it can be found as
  // a component but offers no data here.
  Component<countblin>("countblin");
}

void RegisterPlating() {
  // Fields are described through the type, methods are added through the TypeInfo; the two steps
  // do not depend on each other, but both follow the registration.
  const auto& plating = Component<blinsl>("blinsl");
  engine::describe<blinsl>()
      .field("scovoroda", &blinsl::scovoroda)
      .field("blinPrefab", &blinsl::blinPrefab)
      .field("btnnext", &blinsl::btnnext)
      .field("losePanel", &blinsl::losePanel)
      .field("tblin", &blinsl::tblin)
      .field("LosserText", &blinsl::LosserText);
  AddAuthoredMethod(plating, "btn", &blinsl::btn);
  AddAuthoredMethod(plating, "Retry", &blinsl::Retry);
  // dropblin, dropscript and StolBlinCollider need just their names; Cameras and BostderScript,
  // further down, also describe fields.
  Component<dropblin>("dropblin");
  Component<dropscript>("dropscript");
  Component<StolBlinCollider>("StolBlinCollider");
  Component<Cameras>("Cameras");
  engine::describe<Cameras>().field("camerass", &Cameras::camerass).field("blin", &Cameras::blin);
  Component<BostderScript>("BostderScript");
  engine::describe<BostderScript>().field("me_position", &BostderScript::me_position);
}

void RegisterTable() {
  const auto& table = Component<stolblin>("stolblin");
  engine::describe<stolblin>()
      .field("skovoroda", &stolblin::skovoroda)
      .field("blindobavka", &stolblin::blindobavka)
      .field("ruka", &stolblin::ruka)
      .field("blin", &stolblin::blin)
      .field("ing", &stolblin::ing)
      .field("blinnext", &stolblin::blinnext)
      .field("ingridient", &stolblin::ingridient)
      .field("sirop", &stolblin::sirop);
  AddAuthoredMethod(table, "nextbutton", &stolblin::nextbutton);
  // Say takes a string, so it goes straight to the method registry with the argument kind String
  // instead of through AddAuthoredMethod. The lambda adapts the registry's general signature to
  // the member call.
  engine::MethodRegistry::instance().add(table, "Say", engine::MethodArgKind::String,
                                         [](engine::Component& component, const engine::MethodArg& arg) {
                                           // The cast is unchecked and relies on the entry being
                                           // filed under stolblin's TypeInfo. std::get demands
                                           // that the argument really holds a std::string, which
                                           // the String kind above declares.
                                           static_cast<stolblin&>(component).Say(std::get<std::string>(arg));
                                         });
  // The topping has a TypeInfo of its own, so addsirop is filed under GetSirop and not under the
  // table.
  const auto& topping = Component<GetSirop>("GetSirop");
  engine::describe<GetSirop>()
      .field("SiropSpot", &GetSirop::SiropSpot)
      .field("SiropHolder", &GetSirop::SiropHolder)
      .field("AudioLangSource", &GetSirop::AudioLangSource)
      .field("particleLine", &GetSirop::particleLine);
  AddAuthoredMethod(topping, "addsirop", &GetSirop::addsirop);
  Component<DragAndDropIngridient>("DragAndDropIngridient");
  Component<lookat>("lookat");
}

void RegisterLines() {
  // GetColor is registered by name alone, while Drawline and drawtort each describe the one object
  // field they use.
  Component<GetColor>("GetColor");
  Component<Drawline>("Drawline");
  engine::describe<Drawline>().field("blin2", &Drawline::blin2);
  Component<drawtort>("drawtort");
  engine::describe<drawtort>().field("tort", &drawtort::tort);
  using Gradient = ColourGradient;
  // The registered names are spelled "Color" and have no scope, while the C++ types are spelled
  // "Colour" and nest inside ColourGradient. The strings are the registered identity, so the two
  // spellings must not be brought into line.
  ValueType<Gradient::ColourKey>("GradientColorKey");
  engine::describe<Gradient::ColourKey>().field("color", &Gradient::ColourKey::color).field("time", &Gradient::ColourKey::time);
  ValueType<Gradient::AlphaKey>("GradientAlphaKey");
  engine::describe<Gradient::AlphaKey>().field("alpha", &Gradient::AlphaKey::alpha).field("time", &Gradient::AlphaKey::time);
  // The gradient is described as two separate lists, so colour keys and alpha keys can differ in
  // number and in their times.
  ValueType<Gradient>("Gradient");
  engine::describe<Gradient>().field("colorKeys", &Gradient::colorKeys).field("alphaKeys", &Gradient::alphaKeys);
  // A component again, after three value types: it goes through the other helper, though both use
  // the same module name.
  Component<LineParticle>("LineParticle");
  engine::describe<LineParticle>()
      .field("m_Resolution", &LineParticle::m_Resolution)
      .field("m_Size", &LineParticle::m_Size)
      .field("m_ColorLine", &LineParticle::m_ColorLine)
      .field("m_ColorOption", &LineParticle::m_ColorOption)
      .field("m_DrawOption", &LineParticle::m_DrawOption)
      .field("m_Points", &LineParticle::m_Points);
}

// The fried eggs and their table.
void RegisterEggs() {
  const auto& eggs = Component<level4>("level4");
  engine::describe<level4>()
      .field("VimmsAnimator", &level4::VimmsAnimator)
      .field("EgsAnimator", &level4::EgsAnimator)
      .field("SolAnimator", &level4::SolAnimator)
      .field("OilAnimator", &level4::OilAnimator)
      .field("OilkapliAnimator", &level4::OilkapliAnimator)
      .field("EgsVnutriAnimator", &level4::EgsVnutriAnimator)
      .field("ScovorodaAnimator", &level4::ScovorodaAnimator)
      .field("egs1", &level4::egs1)
      .field("egs2", &level4::egs2)
      .field("_soundHelperRepeatTime", &level4::_soundHelperRepeatTime);
  // The TypeInfo kept from the registration ties this method to level4; the table's two methods
  // below go to stolegs.
  AddAuthoredMethod(eggs, "PlayVoiceByName", &level4::PlayVoiceByName);
  // The table offers methods but describes no fields, the reverse of the two ketchup components
  // that follow.
  const auto& table = Component<stolegs>("stolegs");
  AddAuthoredMethod(table, "NextScene", &stolegs::NextScene);
  AddAuthoredMethod(table, "ketchup", &stolegs::ketchup);
  Component<KetchupBottleHandler>("KetchupBottleHandler");
  engine::describe<KetchupBottleHandler>().field("_actionAnimationName", &KetchupBottleHandler::_actionAnimationName);
  Component<OnKetchupTap>("OnKetchupTap");
  // Two names need care. The field "KetchupBottleHandler" starts with a capital, as the type does,
  // while its member starts in lower case; "StandBySPot" has its odd capital in both places.
  engine::describe<OnKetchupTap>()
      .field("MoveTime", &OnKetchupTap::MoveTime)
      .field("KetchupBottleHandler", &OnKetchupTap::ketchupBottleHandler)
      .field("StandBySPot", &OnKetchupTap::StandBySPot)
      .field("MaxTapCount", &OnKetchupTap::MaxTapCount)
      .field("MinTapCount", &OnKetchupTap::MinTapCount)
      .field("_spotStart", &OnKetchupTap::_spotStart);
}

// The kitchen tools of the dessert scenes.
void RegisterKitchenTools() {
  Component<KnifeController>("KnifeController");
  // The three knife positions are data fields, so they can be set without touching code;
  // ColliderEnterPan below has none.
  engine::describe<KnifeController>()
      .field("BasePosition", &KnifeController::BasePosition)
      .field("ReadyToSlicePosition", &KnifeController::ReadyToSlicePosition)
      .field("EndSlicePosition", &KnifeController::EndSlicePosition);
  Component<ColliderEnterPan>("ColliderEnterPan");
}

// The fields both ovens share.
template <class Oven>
engine::Describe<Oven> DescribeOven() {
  // Builds the description once for both ovens. A type used as Oven must have all eleven members
  // named here, or the template does not compile.
  engine::Describe<Oven> oven;
  oven.field("miska", &Oven::miska)
      .field("dverduhovka", &Oven::dverduhovka)
      .field("indi", &Oven::indi)
      .field("indicator", &Oven::indicator)
      .field("greenButton", &Oven::greenButton)
      .field("minutes", &Oven::minutes)
      .field("hour", &Oven::hour)
      .field("text", &Oven::text)
      .field("plus", &Oven::plus)
      .field("fire", &Oven::fire)
      .field("col", &Oven::col);
  // The builder is returned so that the caller can go on chaining the fields that belong to its
  // own oven.
  return oven;
}

// The cupcake and cake chains: their dough levels, ovens and tables.
void RegisterCakesAndCupcakes() {
  Component<arrow>("arrow");
  engine::describe<arrow>().field("arrowanimator", &arrow::arrowanimator);
  Component<level2>("level2");
  // Several names differ from their members. "vimmsa" is vimsaAnim and "camer" is cam. Above all,
  // "testo" leads to testonalivat, while the member testo goes by "testoObject". Matching strings
  // to members by sight would swap those two.
  engine::describe<level2>()
      .field("vimmsa", &level2::vimsaAnim)
      .field("milk", &level2::milk)
      .field("egs", &level2::egs)
      .field("egs1", &level2::egs1)
      .field("miskaegs", &level2::miskaegs)
      .field("miskaegs1", &level2::miskaegs1)
      .field("soda", &level2::soda)
      .field("sodavmiske", &level2::sodavmiske)
      .field("limon", &level2::limon)
      .field("limonkapli", &level2::limonkapli)
      .field("mukaloshka", &level2::mukaloshka)
      .field("miskamuka", &level2::miskamuka)
      .field("muka", &level2::muka)
      .field("kakao", &level2::kakao)
      .field("kakaovmiske", &level2::kakaovmiske)
      .field("saxar", &level2::saxar)
      .field("saxarmiska", &level2::saxarmiska)
      .field("testo", &level2::testonalivat)
      .field("testoObject", &level2::testo)
      .field("camer", &level2::cam)
      .field("brizg", &level2::brizg)
      .field("loshka", &level2::loshka)
      .field("sodaeffect", &level2::sodaeffect)
      .field("mloshka", &level2::mloshka)
      .field("ingvmiske", &level2::ingvmiske)
      .field("kapli", &level2::kapli)
      .field("DestroyEnd", &level2::DestroyEnd)
      .field("gubka", &level2::gubka)
      .field("aColor", &level2::aColor)
      .field("bcolor", &level2::bcolor)
      .field("loshkaAudio", &level2::loshkaAudio)
      .field("gubkaAudio", &level2::gubkaAudio);
  Component<duhovka>("duhovka");
  // Continues the shared description with this oven's own five fields; the cake oven below does
  // the same with three.
  DescribeOven<duhovka>()
      .field("testovforme", &duhovka::testovforme)
      .field("protven", &duhovka::protven)
      .field("VimmsaAnimator", &duhovka::VimmsaAnimator)
      .field("kp", &duhovka::kp)
      .field("tes", &duhovka::tes);
  // This oven keeps its TypeInfo because GreenBtn is added to it; duhovka has no methods here and
  // drops its own.
  const auto& cake_oven = Component<duhovkatort>("duhovkatort");
  DescribeOven<duhovkatort>()
      .field("formatort", &duhovkatort::formatort)
      .field("forms", &duhovkatort::forms)
      .field("tort", &duhovkatort::tort);
  AddAuthoredMethod(cake_oven, "GreenBtn", &duhovkatort::GreenBtn);
  const auto& table = Component<stolkeks>("stolkeks");
  engine::describe<stolkeks>().field("SecondsToBannerShowTimer", &stolkeks::SecondsToBannerShowTimer);
  // NextScene is also a method name on stolegs. The two do not clash, because each is filed under
  // its own type.
  AddAuthoredMethod(table, "butt", &stolkeks::butt);
  AddAuthoredMethod(table, "NextScene", &stolkeks::NextScene);
}

}  // namespace

// The one entry point outside the unnamed namespace. A new group function has to be called from
// here, or its types stay unregistered.
void RegisterGameClassicTypes() {
  RegisterEating();
  RegisterEventReceiver();
  RegisterDough();
  RegisterFrying();
  RegisterPlating();
  RegisterTable();
  RegisterLines();
  RegisterEggs();
  RegisterKitchenTools();
  RegisterCakesAndCupcakes();
  // The last three calls come from the headers for cakes, jam and desserts, which keep their own
  // lists of types.
  RegisterCakeTypes();
  RegisterJamTypes();
  RegisterDessertTypes();
}

}  // namespace KWO
