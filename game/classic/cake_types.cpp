/*
 * Makes the cake chain's script classes known to the engine by name. For each class, it registers
 * the component, then ties field names to members, and then adds the methods that may be called by
 * name. The public function runs the dough part and the table part, which do not depend on each
 * other.
 */
#include "game/classic/cake_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "game/classic/cake_table/dragtorting.hpp"
#include "game/classic/cake_table/stoltort.hpp"
#include "game/classic/dough/level3.hpp"
#include "service/core/utils/authored_methods.hpp"

namespace KWO {

namespace {

// Uses one string as both short and full name and returns the type info, which AddAuthoredMethod
// needs as its receiver.
template <class T>
const engine::TypeInfo& CakeComponent(const char* name) {
  return engine::register_component<T>({.short_name = name, .full_name = name, .module = "game_classic"});
}

void RegisterCakeDough() {
  CakeComponent<level3>("level3");
  // The strings are the registered names and may differ from the members: "vimmsa" goes to
  // `vimsaAnim`, "testo" to `testonalivat`, "lmiska" to `mloshka` and "camer" to `cam`. Renaming a
  // member is checked by the compiler, but a changed string still compiles, so keep the strings as
  // they are when tidying member names.
  engine::describe<level3>()
      .field("vimmsa", &level3::vimsaAnim)
      .field("egs", &level3::egs)
      .field("egs1", &level3::egs1)
      .field("egsvmiske", &level3::egsvmiske)
      .field("egsvmiske1", &level3::egsvmiske1)
      .field("saxar", &level3::saxar)
      .field("saxvmiske", &level3::saxvmiske)
      .field("muka", &level3::muka)
      .field("bankamuka", &level3::bankamuka)
      .field("mukavmiske", &level3::mukavmiske)
      .field("mikser", &level3::mikser)
      .field("miska", &level3::miska)
      .field("testo", &level3::testonalivat)
      .field("sitom", &level3::sitom)
      .field("lmiska", &level3::mloshka)
      .field("camer", &level3::cam)
      .field("brizg", &level3::brizg)
      .field("sito", &level3::sito)
      .field("tes", &level3::tes)
      .field("sitomuka", &level3::sitomuka)
      .field("mukasip", &level3::mukasip)
      .field("kapli", &level3::kapli)
      .field("DestroyEnd", &level3::DestroyEnd)
      .field("gubka", &level3::gubka)
      .field("sieveAudio", &level3::sieveAudio)
      .field("loshkaAudio", &level3::loshkaAudio)
      .field("gubkaAudio", &level3::gubkaAudio)
      .field("moveController", &level3::moveController);
}

void RegisterCakeTable() {
  const auto& cream = CakeComponent<stoltort>("stoltort");
  // Only what is set from outside is listed. Run-time state such as `sort`, `whiteKream` and the
  // counters is left out, since start or the member initialisers give it its values.
  engine::describe<stoltort>()
      .field("kr", &stoltort::kr)
      .field("roza", &stoltort::roza)
      .field("sp1", &stoltort::sp1)
      .field("sp2", &stoltort::sp2)
      .field("kusok1", &stoltort::kusok1)
      .field("kusok2", &stoltort::kusok2)
      .field("kusok3", &stoltort::kusok3)
      .field("kusok4", &stoltort::kusok4)
      .field("kusok5", &stoltort::kusok5)
      .field("KremAnimator", &stoltort::KremAnimator)
      .field("RozaAnimator", &stoltort::RozaAnimator)
      .field("ryka", &stoltort::ryka)
      .field("ingridient", &stoltort::ingridient)
      .field("tort", &stoltort::tort)
      .field("FingerWhiteCream", &stoltort::FingerWhiteCream)
      .field("FingerRoseCream", &stoltort::FingerRoseCream)
      .field("_showBannerTimer", &stoltort::_showBannerTimer);
  // These methods are reached through their strings, so a search for C++ callers does not show
  // every use. ShowBanner and TurnOnWhiteCreamFinger are also called by delayed calls inside the
  // class.
  AddAuthoredMethod(cream, "nexting", &stoltort::nexting);
  AddAuthoredMethod(cream, "ShowBanner", &stoltort::ShowBanner);
  AddAuthoredMethod(cream, "TurnOnWhiteCreamFinger", &stoltort::TurnOnWhiteCreamFinger);
  const auto& pieces = CakeComponent<dragtorting>("dragtorting");
  // The drag state is filled at run time, so the audio source is the only field described.
  engine::describe<dragtorting>().field("AudioLangSource", &dragtorting::AudioLangSource);
  AddAuthoredMethod(pieces, "nexting1", &dragtorting::nexting1);
}

}  // namespace

void RegisterCakeTypes() {
  RegisterCakeDough();
  RegisterCakeTable();
}

}  // namespace KWO
