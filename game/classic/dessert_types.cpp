/*
 * Registers the script classes of the sponge cake, eclair, smoothie and eclair decoration with the
 * engine. Each group registers its components and describes their fields by name, then adds its
 * animation-style event methods to the one shared EventSoundController type. That type has to be
 * in the registry before any group runs, because AddEvents looks it up there. The groups do not
 * use each other's results.
 */
#include "game/classic/dessert_types.hpp"

#include <utility>

#include "engine/core/registration.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/describe.hpp"
#include "game/classic/biscuit/biscuit.hpp"
#include "game/classic/biscuit/biscuit_decoration.hpp"
#include "game/classic/biscuit/biscuit_oven.hpp"
#include "game/classic/ekler/ekler.hpp"
#include "game/classic/ekler/pulsation_controler.hpp"
#include "game/classic/ekler/tap_collider.hpp"
#include "game/classic/ekler/drag_ingridient_in_ekler.hpp"
#include "game/classic/ekler/ekler_decoration.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/icecream/ice_cream.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace KWO {

namespace {

// Shared by every component registered here, so that they all belong to the same module.
constexpr const char* kModule = "game_classic";

// Registers the class under a single name, used as both short and full name. The returned type
// info is needed only where a method is added to the class by name; other calls drop it.
template <class T>
const engine::TypeInfo& Component(const char* name) {
  return engine::register_component<T>({.short_name = name, .full_name = name, .module = kModule});
}

using EventMethod = void (EventSoundController::*)();

// Adds a group's methods to EventSoundController under the given names. The pair type accepts only
// methods of that class that take no arguments and return nothing, so a handler with another
// signature fails to compile here.
void AddEvents(std::initializer_list<std::pair<const char*, EventMethod>> events) {
  // The result of find is dereferenced at once, so EventSoundController must be registered before
  // this runs. The lookup is made once per call and serves the whole list.
  const auto& receiver = *engine::TypeRegistry::instance().find(typeid(EventSoundController));
  for (const auto& [name, method] : events) AddAuthoredMethod(receiver, name, method);
}

// Covers the three sponge-cake scenes: the dough, the oven and the decoration. Their events share
// one list at the end, since they all go to the same receiver.
void RegisterSpongeCake() {
  Component<Biscuit>("Biscuit");
  // These names match the members exactly, the leading underscores of `_vimmsaAnimator` and
  // `_butterTransform` included. The compiler checks the member but not the string, so a renamed
  // member must keep its old string for data that uses it.
  engine::describe<Biscuit>()
      .field("_vimmsaAnimator", &Biscuit::_vimmsaAnimator)
      .field("_butterTransform", &Biscuit::_butterTransform)
      .field("egsList", &Biscuit::egsList)
      .field("SugarAnimator", &Biscuit::SugarAnimator)
      .field("Mixer", &Biscuit::Mixer)
      .field("ButterAnimator", &Biscuit::ButterAnimator)
      .field("Salt", &Biscuit::Salt)
      .field("Flour", &Biscuit::Flour)
      .field("Soda", &Biscuit::Soda)
      .field("Lime", &Biscuit::Lime)
      .field("Icebox", &Biscuit::Icebox)
      .field("Miska", &Biscuit::Miska)
      .field("SodaEffect", &Biscuit::SodaEffect)
      .field("minute", &Biscuit::minute)
      .field("secund", &Biscuit::secund)
      .field("dot", &Biscuit::dot)
      .field("plus", &Biscuit::plus)
      .field("minus", &Biscuit::minus)
      .field("enter", &Biscuit::enter)
      .field("Timer", &Biscuit::Timer)
      .field("MiskaObject", &Biscuit::MiskaObject);
  Component<BiscuitOven>("BiscuitOven");
  // "miska", "forms" and "biscuit" are tied to members with longer names, because the class's
  // unscoped enum Action already uses those words as enumerators and a class cannot declare a data
  // member with the same name. The strings keep the short form.
  engine::describe<BiscuitOven>()
      .field("miska", &BiscuitOven::miskaAnimator)
      .field("forms", &BiscuitOven::formsAnimator)
      .field("oven1", &BiscuitOven::oven1)
      .field("oven2", &BiscuitOven::oven2)
      .field("biscuit", &BiscuitOven::biscuitObject)
      .field("bisc1", &BiscuitOven::bisc1)
      .field("bisc2", &BiscuitOven::bisc2)
      .field("timerOven", &BiscuitOven::timerOven)
      .field("plus", &BiscuitOven::plus)
      .field("minus", &BiscuitOven::minus)
      .field("minute", &BiscuitOven::minute)
      .field("secund", &BiscuitOven::secund)
      .field("dot", &BiscuitOven::dot)
      .field("enter", &BiscuitOven::enter)
      .field("bisc3", &BiscuitOven::bisc3)
      .field("bisc4", &BiscuitOven::bisc4)
      .field("par", &BiscuitOven::par)
      .field("mashinkaDough", &BiscuitOven::mashinkaDough)
      .field("formsColl", &BiscuitOven::formsColl);
  Component<BiscuitDecoration>("BiscuitDecoration");
  // The `x` flag is run-time state and is not described, so the shaker is the only field.
  engine::describe<BiscuitDecoration>().field("pudra", &BiscuitDecoration::pudra);
  using E = EventSoundController;
  // The strings repeat the method names letter by letter, odd spellings such as "FoermsEnd"
  // included. Correcting one side alone would still compile, but a caller using the old string
  // would no longer find the method. "bisc1" and "Soda" here are methods of EventSoundController,
  // separate from the fields of the same names on BiscuitOven and Biscuit.
  AddEvents({{"ActiveTap", &E::ActiveTap},
             {"EndEgsBiscuit", &E::EndEgsBiscuit},
             {"DropSugar", &E::DropSugar},
             {"PenaBiscuit", &E::PenaBiscuit},
             {"EndSugar", &E::EndSugar},
             {"EndMixer", &E::EndMixer},
             {"EndSalt", &E::EndSalt},
             {"flourBiscuit", &E::flourBiscuit},
             {"Soda", &E::Soda},
             {"EndSoda", &E::EndSoda},
             {"EndLime", &E::EndLime},
             {"EndUpgradeMixer", &E::EndUpgradeMixer},
             {"DoughMix", &E::DoughMix},
             {"EndMixing", &E::EndMixing},
             {"IceBoxCloseDoor", &E::IceBoxCloseDoor},
             {"DoughMachineStart", &E::DoughMachineStart},
             {"DoughMachineEnd", &E::DoughMachineEnd},
             {"Forms", &E::Forms},
             {"Testomiska", &E::Testomiska},
             {"FoermsEnd", &E::FoermsEnd},
             {"bisc1", &E::bisc1},
             {"EndOven", &E::EndOven}});
}

void RegisterEclair() {
  Component<Ekler>("Ekler");
  // Besides scene references this also exposes tuning values, `_sliceStep` and
  // `_spoonMaxTapCount`, so changes to the defaults in the class can be overridden by described
  // data.
  engine::describe<Ekler>()
      .field("_butterBottomSlicePointTransform", &Ekler::_butterBottomSlicePointTransform)
      .field("_sliceStep", &Ekler::_sliceStep)
      .field("_spoonMaxTapCount", &Ekler::_spoonMaxTapCount)
      .field("animSpoon", &Ekler::animSpoon)
      .field("JugAnimator", &Ekler::JugAnimator)
      .field("WaterAnimator", &Ekler::WaterAnimator)
      .field("SaltAnimator", &Ekler::SaltAnimator)
      .field("PanAnimator", &Ekler::PanAnimator)
      .field("FlourAnimator", &Ekler::FlourAnimator)
      .field("ButterAnimator", &Ekler::ButterAnimator)
      .field("ProteinMixAnimator", &Ekler::ProteinMixAnimator)
      .field("SyringeAnimator", &Ekler::SyringeAnimator)
      .field("OvenDoorAnimator", &Ekler::OvenDoorAnimator)
      .field("OvenTrayAnimator", &Ekler::OvenTrayAnimator)
      .field("Smoke", &Ekler::Smoke)
      .field("BubbleObject", &Ekler::BubbleObject)
      .field("FireObject", &Ekler::FireObject)
      .field("SpoonObject", &Ekler::SpoonObject)
      .field("SwitchObject", &Ekler::SwitchObject)
      .field("BubblesTemplate", &Ekler::BubblesTemplate)
      .field("WaterPan", &Ekler::WaterPan)
      .field("Enter", &Ekler::Enter)
      .field("TimerInOven", &Ekler::TimerInOven)
      .field("Pena", &Ekler::Pena)
      .field("Pena1", &Ekler::Pena1)
      .field("Pena2", &Ekler::Pena2)
      .field("ProteinList", &Ekler::ProteinList)
      .field("OvenEkler", &Ekler::OvenEkler)
      .field("DoughEkler", &Ekler::DoughEkler)
      .field("Minutes", &Ekler::Minutes)
      .field("Secund", &Ekler::Secund)
      .field("Dot", &Ekler::Dot);
  // Registered by name alone: no fields are described and no methods are added for it.
  Component<TapCollider>("TapCollider");
  // The type info is kept this time, because the Timer method is added to this component itself
  // and not to the shared event receiver.
  const auto& pulsation = Component<PulsationControler>("PulsationControler");
  engine::describe<PulsationControler>()
      .field("glassMaterial", &PulsationControler::glassMaterial)
      .field("defaultMaterial", &PulsationControler::defaultMaterial)
      .field("utensilSprite", &PulsationControler::utensilSprite);
  AddAuthoredMethod(pulsation, "Timer", &PulsationControler::Timer);
  using E = EventSoundController;
  // "Pena", "Pena1" and "Pena2" are also names of Ekler fields. They do not clash, as the fields
  // belong to Ekler and these methods to EventSoundController.
  AddEvents({{"WaterEnd", &E::WaterEnd},
             {"Glass", &E::Glass},
             {"PanStart", &E::PanStart},
             {"GlassEnd", &E::GlassEnd},
             {"SlicerEnd", &E::SlicerEnd},
             {"SaltEnd", &E::SaltEnd},
             {"Flour", &E::Flour},
             {"FlourEnd", &E::FlourEnd},
             {"Egs", &E::Egs},
             {"EndEgs", &E::EndEgs},
             {"EndMixProtein", &E::EndMixProtein},
             {"DoughEkler1", &E::DoughEkler1},
             {"DoughEkler2", &E::DoughEkler2},
             {"DoughEkler3", &E::DoughEkler3},
             {"EndSuringe", &E::EndSuringe},
             {"OvenTrayEnd", &E::OvenTrayEnd},
             {"CloseDoor", &E::CloseDoor},
             {"Pena", &E::Pena},
             {"Pena1", &E::Pena1},
             {"Pena2", &E::Pena2}});
}

void RegisterSmoothie() {
  Component<IceCream>("IceCream");
  // "ducts" is tied to the member `ducts_`; here the string and the member differ by the
  // underscore, so copying the member's name into the string would change the registered name.
  engine::describe<IceCream>()
      .field("_vimmsaAnimator", &IceCream::_vimmsaAnimator)
      .field("QiwiAnimator", &IceCream::QiwiAnimator)
      .field("OpenBleneder", &IceCream::OpenBleneder)
      .field("SugarAnimator", &IceCream::SugarAnimator)
      .field("StrawberryAnimator", &IceCream::StrawberryAnimator)
      .field("BananaAnimator", &IceCream::BananaAnimator)
      .field("IceBoxAnimator", &IceCream::IceBoxAnimator)
      .field("QiwiInBlender", &IceCream::QiwiInBlender)
      .field("StrawberryInBlender", &IceCream::StrawberryInBlender)
      .field("BananaInBlender", &IceCream::BananaInBlender)
      .field("Plus", &IceCream::Plus)
      .field("Minus", &IceCream::Minus)
      .field("Enter", &IceCream::Enter)
      .field("TimerIce", &IceCream::TimerIce)
      .field("Minutes", &IceCream::Minutes)
      .field("Secund", &IceCream::Secund)
      .field("Dot", &IceCream::Dot)
      .field("glass", &IceCream::glass)
      .field("ducts", &IceCream::ducts_)
      .field("stics", &IceCream::stics)
      .field("iceCream", &IceCream::iceCream);
  using E = EventSoundController;
  // The same receiver gets a further batch of names. All groups add to one set of methods, so a
  // new event needs a name that no other group has used.
  AddEvents({{"VisibleQiwiBlender", &E::VisibleQiwiBlender},
             {"VisibleStrawberryBlender", &E::VisibleStrawberryBlender},
             {"VisibleBananaBlender", &E::VisibleBananaBlender},
             {"EndSugarIceCream", &E::EndSugarIceCream},
             {"EndBlender", &E::EndBlender},
             {"EndPour", &E::EndPour},
             {"qiwiGlassScale", &E::qiwiGlassScale},
             {"sortingdrop", &E::sortingdrop}});
}

void RegisterEclairDecoration() {
  Component<EklerDecoration>("EklerDecoration");
  // The field "Ekler" shares its name with the component registered in RegisterEclair. One is a
  // field of EklerDecoration and the other a type name, so they are kept apart.
  engine::describe<EklerDecoration>()
      .field("_bannerShowTimer", &EklerDecoration::_bannerShowTimer)
      .field("ingridient", &EklerDecoration::ingridient)
      .field("sugar", &EklerDecoration::sugar)
      .field("shocolate", &EklerDecoration::shocolate)
      .field("Ekler", &EklerDecoration::Ekler);
  // The hand-over method is added to its own component, as with PulsationControler, so it is
  // called on the object carrying that script.
  const auto& hand_over = Component<DragIngridientInEkler>("DragIngridientInEkler");
  AddAuthoredMethod(hand_over, "nextscene", &DragIngridientInEkler::nextscene);
  // A single event still needs both pairs of braces: the outer one makes the list and the inner
  // one the name and method pair.
  AddEvents({{"EndGlaze", &EventSoundController::EndGlaze}});
}

}  // namespace

// The four calls may run in any order among themselves, but only after EventSoundController has
// been registered, since each of them adds events to it. A new dessert group has to be called from
// here to take effect.
void RegisterDessertTypes() {
  RegisterSpongeCake();
  RegisterEclair();
  RegisterSmoothie();
  RegisterEclairDecoration();
}

}  // namespace KWO
