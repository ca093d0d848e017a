/*
 * Checks that the authored classic scenes contain what the game code refers to by string: animator
 * states and triggers, object names, tags, clip events and clips with a length. One parameterized
 * test loads a scene and compares it with a SceneContent row; the rows are grouped by dish in the
 * instantiations below. The separate ClassicTest cases cover what a row cannot express, such as
 * list sizes, layers, parents and clip lengths. Strings must match exactly, so renaming something
 * in a scene means changing the row and the code that uses the name together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/animator/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/resources/resources.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/dough/level1.hpp"
#include "game/classic/ekler/ekler.hpp"
#include "game/classic/ekler/ekler_decoration.hpp"
#include "game/classic/icecream/ice_cream.hpp"
#include "service/core/utils/utils.hpp"

namespace classic_testing {
namespace {

// One animated object and what its controller must hold. The states are compared with the
// controller's state names and the triggers with its parameters, independently of each other; an
// empty list checks nothing, but the object still needs an animator with a controller.
struct Played {
  const char* object;
  std::vector<const char*> states;
  std::vector<const char*> triggers;
};

// One row of the table: the scene to load, its animated objects, and the names and tags that must
// occur in it. A name or tag passes if at least one object has it, so a row says nothing about
// duplicates or about which object carries the tag.
struct SceneContent {
  const char* scene;
  std::vector<Played> played;
  std::vector<const char*> names;
  std::vector<const char*> tags;
};

// Shared by the rows whose scene has the full mascot. "joy_2_footOUT 0" and the space in it are
// part of the state's name; it has no counterpart among the triggers below.
const std::vector<const char*> kMascotStates = {"idle", "idle_talk", "joy_2_footOUT 0", "vimmsa_interested",
                                                "vimmsa_interested_kake", "vimmsa_help_pankake", "joy_vimmsa_spoon"};
// Triggers are parameters of the controller, so they are listed apart from the states even where
// both have the same name.
const std::vector<const char*> kMascotTriggers = {"idle", "idle_talk", "vimmsa_interested", "vimmsa_interested_kake",
                                                  "vimmsa_help_pankake", "joy_vimmsa_spoon"};

// Adds lookups that walk every object of the engine, because much of what the scenes hold starts
// hidden and appears only during play. Both are meant to be used after Load.
class ClassicContent : public ClassicTest, public ::testing::WithParamInterface<SceneContent> {
 protected:
  // Any object of the scene by name, shown or hidden.
  engine::SceneObject* Any(std::string_view name) {
    // The walk cannot be stopped early, so the test for an empty pointer keeps the first match.
    // Where several objects share a name, only the one visited first is examined, and null means
    // that there is none.
    engine::SceneObject* found = nullptr;
    engine_.for_each_object([&](engine::SceneObject& object) {
      if (!found && object.name() == name) found = &object;
    });
    return found;
  }
  bool AnyTagged(std::string_view tag) {
    // Once true the flag stays true, whatever the later objects carry.
    bool found = false;
    engine_.for_each_object([&](engine::SceneObject& object) { found = found || object.tag() == tag; });
    return found;
  }
};

// What the scene's code plays, names and looks up is authored, and every clip
// event reaches a method of a component on the clip's object.
TEST_P(ClassicContent, TheSceneHoldsWhatItsCodeUses) {
  // The row is a reference into the parameter storage of the test framework, which lives as long
  // as the test runs.
  const SceneContent& content = GetParam();
  Load(content.scene);
  for (const Played& played : content.played) {
    auto* object = Any(played.object);
    // A missing object ends the test here, because the next line dereferences the pointer; the
    // rows after it are then not examined.
    ASSERT_NE(object, nullptr) << played.object;
    auto* animator = object->get_component<engine::Animator>();
    // Both the component and its controller are needed below, so either one missing is fatal too.
    ASSERT_TRUE(animator && animator->controller) << played.object;
    const auto states = animator->controller->state_names();
    for (const char* state : played.states) {
      // EXPECT rather than ASSERT, so one run names every missing state of the object and not just
      // the first.
      EXPECT_NE(std::find(states.begin(), states.end(), state), states.end()) << played.object << ": " << state;
    }
    for (const char* trigger : played.triggers) {
      // Parameters are found by the hash of their name. Only their presence is checked, not
      // whether the parameter is a trigger.
      EXPECT_TRUE(animator->controller->find_parameter(engine::Animator::string_to_hash(trigger)))
          << played.object << ": " << trigger;
    }
  }
  // This pass covers every animator in the scene, also on objects the row does not list, so a row
  // with no animated objects still has its clip events checked.
  engine_.for_each_object([&](engine::SceneObject& object) {
    auto* animator = object.get_component<engine::Animator>();
    // The return leaves only the lambda, so the walk goes on with the next object.
    if (!animator || !animator->controller) return;
    for (const auto& event : animator->controller->clip_events()) {
      bool received = false;
      // The receiver must sit on the same object as the animator; a method on a parent or child
      // does not count. It is looked up as a method without arguments, and one component that has
      // it is enough.
      for (const auto& component : object.components()) {
        received = received ||
                   engine::MethodRegistry::instance().has(*component, event.method, engine::MethodArgKind::None);
      }
      EXPECT_TRUE(received) << object.name() << ": " << event.clip << " calls " << event.method;
    }
  });
  // Names are searched among hidden objects as well, so a panel or hint that starts switched off
  // still passes.
  for (const char* name : content.names) EXPECT_NE(Any(name), nullptr) << name;
  for (const char* tag : content.tags) EXPECT_TRUE(AnyTagged(tag)) << tag;
  // Loading the scene and walking through it must not have logged an error either.
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The scenes of the pancake dish in playing order, plus the eating scene. The lambda makes the
// scene's name the last part of the test name, as in
// Pancakes/ClassicContent.TheSceneHoldsWhatItsCodeUses/Blin_Bake. So a scene may stand only once
// in a group, and its name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pancakes, ClassicContent,
    ::testing::Values(
        SceneContent{"Blin",
                     {{"Vimmsa", kMascotStates, kMascotTriggers},
                      {"совок", {"mukaidle", "mukasovok"}, {}},
                      {"мука", {"idle", "muka1"}, {}},
                      {"muka", {"idle", "mukabanka"}, {}},
                      {"солонка", {"solidle", "sol"}, {}},
                      {"сахар", {"idle", "saxarloska"}, {}},
                      {"sax", {"idle", "saxar"}, {}},
                      {"яйцо", {"idle", "egs"}, {}},
                      {"яйцо 1", {"idle", "egsr"}, {}},
                      {"масло", {"idle", "oilvmiske", "oilnaklon", "oil"}, {}},
                      {"капли масла", {"idle", "oilkapli"}, {}},
                      {"молоко", {"idle", "milkvmiske", "milknaklon", "milknalivat", "milk"}, {}},
                      {"тесто", {"idle", "testo", "razmes"}, {}},
                      {"мешалка", {"idle", "mloshka"}, {}},
                      {"брызги", {"idle", "brizg", "miskaend"}, {}},
                      {"Main Camera", {"idle", "Camera"}, {}}},
                     {"яйцотень", "мука", "sax", "яйцо 1", "губка", "капля 1", "капля 2", "капля 3"},
                     {"muka", "sol", "saxar", "egs", "maslo", "moloko", "miska", "vimmsa", "MainCamera"}},
        SceneContent{"Blin_Bake",
                     {{"Vimmsa", kMascotStates, kMascotTriggers},
                      {"миска", {"idle", "miskakskovorode", "miskanaklon", "miskanalivat", "maiksanaklonnazad",
                                 "miskavozvrat"}, {}},
                      {"блин", {"idle", "nalivblin", "colorblin", "nedobros", "normbros", "perebros", "blinzgorel",
                                "gotovblin"}, {}},
                      {"Count", {"idle", "sizetext"}, {}}},
                     {"миска", "Slider", "сковорода"},
                     {"vimmsa", "MainCamera"}},
        SceneContent{"Blin_Decor",
                     {{"сковорода", {"idle", "skovorodatarelka"}, {}},
                      {"начинка", {"idle", "klubnika", "kolbasa", "malina", "yabloko", "banan", "tvorog"}, {}},
                      {"рука", {"idle", "ryka2", "rykaing"}, {}}},
                     {"сковорода", "блин", "блин2", "блин1", "блин21", "блин22", "SiropHolder", "тарелка с клубникой",
                      "тарелка с колбасой", "тарелка с малиной", "тарелка с яблоками", "тарелка с бананом",
                      "тарелка с творогом", "сгущеное молоко", "кленовый сироп", "мед", "ваниль", "ягодный сироп",
                      "шоколадный сироп", "BannerPanel", "Finger"},
                     {"DontDestroy", "MainCamera"}},
        SceneContent{"Eating", {{"джем", {"idle", "eat"}, {}}}, {"plate_in", "банка (1)", "tort", "tortInTarelka"},
                     {"MainCamera"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// Egg_Decor lists no animated objects, so the first loop of the test has nothing to do there; its
// names, tags and clip events are still checked.
INSTANTIATE_TEST_SUITE_P(
    Eggs, ClassicContent,
    ::testing::Values(
        SceneContent{"Egg",
                     {{"Vimmsa", kMascotStates, kMascotTriggers},
                      {"масло", {"idle", "masloksckovorode", "oilscovorodanazad"}, {}},
                      {"капли масла", {"idle", "oilkapliscovoroda"}, {}},
                      {"яйцо", {"idle", "egsscovoroda"}, {}},
                      {"яйцо внутри", {"idle", "egsscovorodavnutri"}, {}},
                      {"солонка", {"solidle", "solscovoroda"}, {}},
                      {"сковорода", {"idle", "egstotarelka"}, {}}},
                     {"масло", "солонка", "сковорода", "egs1", "Finger"},
                     {"egs", "vimmsa", "MainCamera"}},
        SceneContent{"Egg_Decor",
                     {},
                     {"яйцо 1", "кетчуп", "OnKetchupTap", "StandBySpot", "SpotStart", "BannerPanel", "Next", "Finger"},
                     {"ketch", "DontDestroy", "MainCamera"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// The list of the dough's component must hold exactly three drops, in step with the three names
// "капля 1" to "капля 3" in the Blin row. The bowl belongs to the next scene, so it is looked up
// only after the second Load.
TEST_F(ClassicTest, TheDoughHasThreeDropsAndTheBowlItsTiltClip) {
  Load("Blin");
  EXPECT_EQ(Find("level1").get_component<level1>()->kapli.size(), 3u);
  Load("Blin_Bake");
  // The length is read by the clip's name, while the Blin_Bake row looks for a state of that name;
  // the two checks can fail separately.
  EXPECT_GT(KWO::Utils::GetClipLength(*Find("миска").get_component<engine::Animator>(), "miskakskovorode"), 0);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace classic_testing

namespace classic_testing {
namespace {

// Tort_Bake, the cake's baking scene, stands in this group next to Keks_Bake, which is built much
// like it. The two timers do not share state names: the cupcake's has "sizeindicator" and the
// cake's has "sizeindicator1", so a row cannot be copied from one to the other unchanged.
// Spellings such as "sodaavmiske" are the names looked up in the controllers and must stay as they
// are here.
INSTANTIATE_TEST_SUITE_P(
    Cupcakes, ClassicContent,
    ::testing::Values(
        SceneContent{"Keks",
                     {{"Vimmsa", kMascotStates, kMascotTriggers},
                      {"молоко", {"idle", "milkvmiske", "milknaklon", "milknalivat", "milk"}, {}},
                      {"яйцо", {"idle", "egs1"}, {}},
                      {"яйцо (1)", {"idle", "egs2"}, {}},
                      {"яйцо в миске", {"idle", "egsr"}, {}},
                      {"яйцо в миске 2", {"idle", "egsr1"}, {}},
                      {"сода", {"idle", "soda"}, {}},
                      {"сода в миске", {"idle", "sodaavmiske", "sodaef"}, {}},
                      {"лимон", {"idle", "limon"}, {}},
                      {"капли лимона", {"idle", "limonkapli"}, {}},
                      {"совок", {"mukaidle", "mukasovok"}, {}},
                      {"мука в миске", {"idle", "muka1"}, {}},
                      {"muka", {"idle", "mukabanka"}, {}},
                      {"какао", {"idle", "kakao"}, {}},
                      {"какао в миске", {"idle", "kakaomiska"}, {}},
                      {"сахар", {"idle", "saxarloska"}, {}},
                      {"сахар в миске", {"idle", "saxar"}, {}},
                      {"тесто", {"idle", "testo", "razmes"}, {}},
                      {"мешалка", {"idle", "mloshka"}, {}},
                      {"брызги", {"idle", "brizg", "miskaend"}, {}},
                      {"Main Camera", {"idle", "Camera"}, {}}},
                     {"яйцотень", "яйцотень1", "сода", "лимон", "какао", "миска", "губка", "капля 1", "капля 2",
                      "капля 3", "пена соды"},
                     {"moloko", "egs", "muka", "saxar", "miska", "vimmsa", "MainCamera"}},
        SceneContent{"Keks_Bake",
                     {{"Vimmsa", kMascotStates, kMascotTriggers},
                      {"миска", {"idle", "miskakforme"}, {}},
                      {"дверца", {"idle", "dver", "dverzakryt"}, {}},
                      {"таймер", {"idle", "sizeindicator", "sizeindicatorobr"}, {}},
                      {"протвень", {"idle", "protven"}, {}},
                      {"тесто в форме 1", {"idle", "tform"}, {}}},
                     {"миска", "протвень", "plus", "minus", "New Text (2)", "hour", "minutes"},
                     {"vimmsa", "MainCamera"}},
        SceneContent{"Keks_Decor", {}, {"Иггридиенты", "к 1 (1)", "BannerPanel", "Exit", "посыпка"},
                     {"DontDestroy", "DontDestroyFull", "vimmsa", "MainCamera"}},
        SceneContent{"Tort_Bake",
                     {{"миска", {"idle", "miskakformetort"}, {}},
                      {"дверца", {"idle", "dver", "dverzakryt"}, {}},
                      {"таймер", {"idle", "sizeindicator1", "sizeindicatorobr1"}, {}},
                      {"forma", {"idle", "formatort11"}, {}},
                      {"тесто в форме", {"idle", "tortforma"}, {}}},
                     {"миска", "forma", "plus", "minus", "New Text (2)", "hour", "minutes", "торт"},
                     {"vimmsa", "MainCamera"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// Not every controller here is listed with an "idle" state: "sax", "мука в миске", "плита" and the
// two eggs in the bowl name only the states that are wanted. The test never asks for "idle" on its
// own, and further states in a controller do no harm. The space in "machine _dough" belongs to the
// name.
INSTANTIATE_TEST_SUITE_P(
    SpongeCake, ClassicContent,
    ::testing::Values(
        SceneContent{"Biscuit",
                     {{"яйцо", {"idle", "egsBiscuit"}, {}},
                      {"яйцо (1)", {"idle", "egsBiscuit"}, {}},
                      {"яйцо 1", {"egsvmiske1", "egsvmiske2"}, {}},
                      {"яйцо 1 (1)", {"egsvmiske1", "egsvmiske2"}, {}},
                      {"ложка", {"idle", "sugarBiscuit"}, {}},
                      {"sax", {"saxar"}, {}},
                      {"миска", {"idle", "pena", "miskamixing", "miscainicebox"}, {}},
                      {"mixer", {"idle", "mixer", "upgrademixer", "mixingtesto"}, {}},
                      {"butter", {"idle", "botterBiscuit", "butterRotateBiscuit", "butterInPositionBiscuit"}, {}},
                      {"соль", {"idle", "saltBiscuit"}, {}},
                      {"совок", {"idle", "flourBiscuit"}, {}},
                      {"мука в миске", {"muka1"}, {}},
                      {"коробка", {"idle", "sodaBiscuit"}, {}},
                      {"лимон", {"idle", "lime"}, {}},
                      {"холодильник", {"idle", "icedooropen", "icedoorclose"}, {}}},
                     {"сахар", "сода", "пена соды", "нож", "масло", "Timer", "plus", "minus", "enter", "minute", "secund",
                      "dot"},
                     {"egs", "sugar", "logska", "sol", "muka", "flour", "miska", "bootter", "vimmsa", "MainCamera"}},
        SceneContent{"BiscuitOven",
                     {{"миска", {"idle", "miskaDough"}, {}},
                      {"машинка", {"idle", "machine _dough"}, {}},
                      {"доска_0", {"idle", "testovmiske"}, {}},
                      {"forms", {"idle", "form"}, {}},
                      {"тесто в форме", {"idle", "biscuit", "biscuit1"}, {}},
                      {"противень", {"idle", "oven1"}, {}},
                      {"противень1", {"idle", "oven2"}, {}},
                      {"плита", {"openoven", "closeoven"}, {}}},
                     {"машинка_8", "машинка_9", "вырезаное тесто", "timerOven", "plus", "minus", "enter"},
                     {"miska", "forms", "MachineDough", "MainCamera"}},
        SceneContent{"BiscuitDecoration", {{"pudra", {"idle", "pudra"}, {}}}, {"pudra", "Бисквит"},
                     {"DontDestroy", "DontDestroyFull", "MainCamera"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// This mascot gets its own lists instead of the shared ones: two states, "idle" and "talk", and
// four triggers. None of the four triggers is also listed as a state, which passes because the two
// lists are checked apart.
INSTANTIATE_TEST_SUITE_P(
    Smoothie, ClassicContent,
    ::testing::Values(SceneContent{
        "IceCream",
        {{"Vimmsa", {"idle", "talk"}, {"vimmsa_interested", "vimmsa_interested_kake", "vimmsa_help_pankake",
                                       "joy_vimmsa_spoon"}},
         {"киви", {"idle", "Qiwi"}, {}},
         {"клубника", {"idle", "strawberry"}, {}},
         {"банан", {"idle", "banana"}, {}},
         {"сахар", {"idle", "sugarinBlender"}, {}},
         {"блендер", {"openBlender", "closeBlender", "mixingQiwi", "mixingStrawberry", "mixingBanana", "QiwiPour",
                      "strawberryPour", "bananaPour"}, {}},
         {"морозилка", {"idle", "icedooropen", "icedoorclose"}, {}}},
        {"смузи_1", "смузи_1 (1)", "смузи_1 (2)", "лолл_6", "апап_0", "капля", "капля (1)", "капля (2)", "IceCream",
         "TimerIce", "plus", "minus", "enter"},
        {"qiwi", "sugar", "blender", "ice", "glass", "strawberry", "banana", "ducts", "stics", "icebox",
         "DontDestroyFull", "DontDestroy", "vimmsa", "MainCamera"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// The five eggs have a state named after the object itself, so a rename of "яйцо (3)" touches both
// the object column and the state column. Names also differ by case alone: "water" is an object
// and a state here, while the layer "Water" is checked in the test below.
INSTANTIATE_TEST_SUITE_P(
    Eclair, ClassicContent,
    ::testing::Values(SceneContent{
        "Ekler",
        {{"кувшин", {"idle", "water"}, {}},
         {"water", {"idle", "watersize", "waterEkler"}, {}},
         {"кастрюля", {"idle", "pan"}, {}},
         {"butter", {"idle", "botter", "butterRotate", "butterInPosition"}, {}},
         {"солонка", {"idle", "salt"}, {}},
         {"мешок", {"idle", "flour", "flour_end"}, {}},
         {"ложка", {"idle", "SpoonGetToMixPosition"}, {}},
         {"смесь", {"idle", "protein_mix"}, {}},
         {"яйцо", {"idle", "яйцо"}, {}},
         {"яйцо (1)", {"idle", "яйцо (1)"}, {}},
         {"яйцо (2)", {"idle", "яйцо (2)"}, {}},
         {"яйцо (3)", {"idle", "яйцо (3)"}, {}},
         {"яйцо (4)", {"idle", "яйцо (4)"}, {}},
         {"DoughEler", {"idle", "DoughEkler"}, {}},
         {"DoughEler (1)", {"idle", "DoughEkler1"}, {}},
         {"DoughEler (2)", {"idle", "DoughEkler2"}, {}},
         {"шприц", {"idle", "syringe", "cream"}, {}},
         {"протвень", {"idle", "OvenTray", "OvenTabble"}, {}},
         {"дверца", {"idle", "opendoor", "closedoor"}, {}}},
        {"кувшин", "water", "масло", "солонка", "выключатель", "muka", "шприц", "протвень", "кастрюля", "пузырь",
         "Particle System", "мука_пыль", "TimerInOven", "plus", "minus", "Enter", "Minutes", "Secund", "Dot"},
        {"pan", "bootter", "bubble", "egs", "MainCamera"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// The clips the eclair scene waits for have lengths, its lists hold what its
// counters index, and its water and spoon lie on the layer "Water".
TEST_F(ClassicTest, TheEclairSceneHoldsItsClipsListsAndWaterLayer) {
  // Reads the scene through its own component, so the test also fails when a field of that
  // component was left unset in the scene.
  Load("Ekler");
  auto* scene = Find("Ekler").get_component<Ekler>();
  // These are names of clips, not of states, and the two can differ: "sppon" is none of the states
  // listed in the Ekler row. The animators come from the component's fields, the same references
  // the scene's code holds.
  const std::pair<engine::Ref<engine::Animator>, const char*> clips[] = {
      {scene->JugAnimator, "water"},      {scene->WaterAnimator, "waterEkler"}, {scene->ButterAnimator, "botter"},
      {scene->ButterAnimator, "butterRotate"}, {scene->animSpoon, "sppon"},  {scene->ProteinMixAnimator, "protein_mix"},
      {scene->OvenDoorAnimator, "opendoor"}};
  for (const auto& [animator, clip] : clips) {
    // An unset reference must stop the test before the next line dereferences it.
    ASSERT_TRUE(animator) << clip;
    EXPECT_GT(KWO::Utils::GetClipLength(*animator, clip), 0) << clip;
  }
  // The sizes are exact, so a list with an additional entry fails just like a short one.
  EXPECT_EQ(scene->ProteinList.size(), 5u);
  EXPECT_EQ(scene->DoughEkler.size(), 3u);
  EXPECT_EQ(scene->OvenEkler.size(), 3u);
  // The same 0.12 that the Eclair case of the butter slicer test uses as its step; a change here
  // leaves that test cutting by another step than the scene.
  EXPECT_FLOAT_EQ(scene->_sliceStep, 0.12F);
  // Looked up by name once and fixed to 4 on the next line, so moving the layer to another number
  // fails even if the objects move along with it.
  const int water = engine_.name_to_layer("Water");
  EXPECT_EQ(water, 4);
  for (const char* name : {"вода", "ложка"}) EXPECT_EQ(Find(name).layer(), water) << name;
  // This object is named "water" in lower case and must stay off the layer, unlike "вода" and
  // "ложка" above.
  EXPECT_NE(Find("water").layer(), water) << "the glass is tapped as itself";
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// The three numbered states of each glaze stand for the three eclairs. The row checks only that
// the states exist; which method their clips call is checked in the test below.
INSTANTIATE_TEST_SUITE_P(
    EclairDecoration, ClassicContent,
    ::testing::Values(SceneContent{"EklerDecoration",
                                   {{"сахарная глазурь", {"idle", "sugar_1", "sugar_2", "sugar_3"}, {}},
                                    {"шоколадная глазурь", {"idle", "shoco_1", "shoco_2", "shoco_3"}, {}}},
                                   {"Блюдо", "тарелка", "эклер 1", "эклер 2", "эклер 3", "ingridient", "посыпка",
                                    "BannerPanel", "Next"},
                                   {"DontDestroy", "DontDestroyFull", "sugar", "shocolate", "MainCamera"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// The glazes wait hidden on their eclairs, each bowl's three glazing clips end
// by re-opening the choice, and the dish root holds the carried eclair and dish.
TEST_F(ClassicTest, TheEclairGlazesAndTheirClipsAreAuthored) {
  // Goes from the decoration component to its eclairs and then to the two bowls, so the references
  // in the component are used along with the objects.
  Load("EklerDecoration");
  auto* scene = Find("EklerDecoration").get_component<EklerDecoration>();
  // Stops the test on a wrong size, because Ekler[0] is read further down and would be out of
  // range in an empty list.
  ASSERT_EQ(scene->Ekler.size(), static_cast<std::size_t>(EklerDecoration::kEclairs));
  for (const auto& eclair : scene->Ekler) {
    for (const char* glaze : {"сахар", "шоколад"}) {
      // The lookup starts at the eclair, so each eclair must have its own "сахар" and "шоколад"; a
      // glaze under another eclair does not help.
      auto* child = eclair->transform().find(glaze);
      ASSERT_NE(child, nullptr) << eclair->name() << "/" << glaze;
      // Hidden means an alpha of 0 here, not a switched-off object, so the glaze can be shown by
      // its colour alone.
      EXPECT_EQ(child->object().get_component<engine::SpriteRenderer>()->color.a, 0) << eclair->name();
    }
    // Compares the topmost ancestor, not the direct parent, so an eclair may lie any number of
    // levels below the dish.
    EXPECT_EQ(&eclair->transform().root(), &Find("Блюдо").transform()) << eclair->name();
  }
  // Only the first eclair is checked for this tag.
  EXPECT_EQ(scene->Ekler[0]->tag(), "DontDestroy");
  EXPECT_EQ(Find("тарелка").transform().parent(), &Find("Блюдо").transform());
  EXPECT_FALSE(scene->ingridient->active_self());
  // The first entry spells out std::pair so that the compiler can deduce the element type of the
  // list; the second can then be written in bare braces.
  for (const auto& [bowl, prefix] : {std::pair{scene->sugar, "sugar_"}, {scene->shocolate, "shoco_"}}) {
    // Counts from 1 because the state names do: the first round looks for "sugar_1", not
    // "sugar_0".
    for (int eclair = 1; eclair <= EklerDecoration::kEclairs; ++eclair) {
      const std::string state = prefix + std::to_string(eclair);
      bool ends_glazing = false;
      for (const auto& event : bowl->controller->clip_events()) {
        // The state's name is compared with the name of the clip, so the two must be equal for
        // these glazes. One matching event is enough, and its time within the clip is not
        // compared.
        ends_glazing = ends_glazing || (event.clip == state && event.method == "EndGlaze");
      }
      EXPECT_TRUE(ends_glazing) << state;
    }
  }
}

// Every fill of the three pours finds its receptacle.
TEST_F(ClassicTest, TheSmoothieGlassListHoldsAReceptacleForEveryFill) {
  // The pours index one long list with an entry for each fill, and the list has to repeat the same
  // receptacles in the same order.
  Load("IceCream");
  auto* scene = Find("IceCreamController").get_component<IceCream>();
  // The exact size comes first, since the loop below takes its bound from the list and would pass
  // on an empty one.
  ASSERT_EQ(scene->glass.size(), static_cast<std::size_t>(IceCream::kFills));
  for (std::size_t k = 0; k < scene->glass.size(); ++k) {
    // Entries below kReceptacles are compared with themselves; the check starts to bite at k =
    // kReceptacles, which must be entry 0 again, followed by entry 1 and so on.
    EXPECT_EQ(scene->glass[k].get(), scene->glass[k % IceCream::kReceptacles].get()) << k;
  }
}

// The clips whose lengths the sponge cake waits for are authored.
TEST_F(ClassicTest, TheSpongeCakeClipsItWaitsForHaveLengths) {
  // Two scenes are loaded one after the other, because the sponge cake's clips are spread over its
  // mixing and its oven scene.
  Load("Biscuit");
  const std::pair<const char*, const char*> clips[] = {
      {"butter", "botterBiscuit"}, {"butter", "butterRotateBiscuit"}, {"холодильник", "icedooropen"}};
  // The animators are found by object name here, not through a component, so the names must agree
  // with those in the Biscuit row.
  for (const auto& [object, clip] : clips) {
    EXPECT_GT(KWO::Utils::GetClipLength(*Find(object).get_component<engine::Animator>(), clip), 0) << clip;
  }
  Load("BiscuitOven");
  // The object is looked up after the second Load, since it belongs to the oven scene. The clip
  // name contains a space, as in the state list above.
  EXPECT_GT(KWO::Utils::GetClipLength(*Find("машинка").get_component<engine::Animator>(), "machine _dough"), 0);
}

// The milk's clip, whose length starts the pour on its own, is authored.
TEST_F(ClassicTest, TheCupcakeMilkClipHasALength) {
  Load("Keks");
  auto* milk = Find("молоко").get_component<engine::Animator>();
  // The row for this scene asks only for a state of this name; a clip with no length would pass
  // there and fail here.
  EXPECT_GT(KWO::Utils::GetClipLength(*milk, "milkvmiske"), 0);
}

}  // namespace
}  // namespace classic_testing

namespace classic_testing {
namespace {

// The dough and the decorating scene only; the baking scene between them is checked in the
// Cupcakes group. In Tort_Decor the two cream bags "1ш" and "ш" carry the same three states, so
// either one can play both kinds of cream.
INSTANTIATE_TEST_SUITE_P(
    Cake, ClassicContent,
    ::testing::Values(
        SceneContent{"Tort",
                     {{"Vimmsa", kMascotStates, kMascotTriggers},
                      {"яйцо", {"idle", "egs1tort"}, {}},
                      {"яйцо (1)", {"idle", "egs2tort"}, {}},
                      {"яйцо в миске", {"idle", "egstort"}, {}},
                      {"яйцо в миске 2", {"idle", "egstort1"}, {}},
                      {"сахар", {"idle", "saxarloska"}, {}},
                      {"сахар в миске", {"idle", "saxar"}, {}},
                      {"мука", {"mukaidle", "mukasito"}, {}},
                      {"muka", {"idle", "mukabanka"}, {}},
                      {"мука в миске", {"idle"}, {}},
                      {"миксер", {"idle", "mikser", "mikservzbitie", "stopmikser"}, {}},
                      {"миска", {"idle", "pema"}, {}},
                      {"тесто", {"idle", "miskervzbitie", "testo", "razmes"}, {}},
                      {"сито", {"idle", "sitokmiske", "sitomag", "sitosip", "sitonamesto"}, {}},
                      {"мешалка", {"idle", "mloshka"}, {}},
                      {"брызги", {"idle", "brizg", "miskaend"}, {}},
                      {"Main Camera", {"idle", "Camera"}, {}}},
                     {"яйцотень", "яйцотень1", "миксер", "миска", "мука в сите", "губка", "капля 1", "капля 2", "капля 3"},
                     {"egs", "saxar", "muka", "vimmsa", "MainCamera"}},
        SceneContent{"Tort_Decor",
                     {{"1ш", {"idle", "krem", "roza"}, {}},
                      {"ш", {"idle", "krem", "roza"}, {}},
                      {"рука", {"idle", "ryka4"}, {}}},
                     {"1ш", "ш", "verh", "kusok1", "kusok2", "kusok3", "kusok4", "kusok5", "2", "ingridient",
                      "FingerWhiteCream", "FingerRoseCream", "BannerPanel", "Next", "Eat"},
                     {"gran", "DontDestroy", "DontDestroyFull", "vimmsa", "MainCamera"}}),
    [](const auto& info) { return std::string(info.param.scene); });

// The lengths the cake dough reads: the mixer's line (heard or not) and its
// clips; the dish roots are scene roots and the only tagged ones.
TEST_F(ClassicTest, TheCakeScenesHoldTheClipsAndDishRootsTheirCodeReads) {
  Load("Tort");
  // Loads the line by its full path for both languages, so the result does not depend on which
  // language is selected while the tests run.
  for (const char* language : {"English", "Russian"}) {
    EXPECT_TRUE(engine_.resources().load<engine::AudioClip>(std::string("Sounds/MultiLanguage/") + language + "/qz-53"))
        << language;
  }
  // Back in the scene itself: the clips are read from the animators of the mixer and of the flour
  // scoop, so this part needs the Tort scene still loaded.
  EXPECT_GT(KWO::Utils::GetClipLength(*Find("миксер").get_component<engine::Animator>(), "mikser"), 0);
  EXPECT_GT(KWO::Utils::GetClipLength(*Find("мука").get_component<engine::Animator>(), "mukasito"), 0);
  Load("Tort_Decor");
  for (const char* tag : {"DontDestroy", "DontDestroyFull"}) {
    const auto tagged = engine_.find_all_with_tag(tag);
    // Exactly one object may carry each tag, where a row would accept several. The size is
    // asserted because front() on an empty list is undefined.
    ASSERT_EQ(tagged.size(), 1u) << tag;
    // No parent means that the object is a root of the scene, and not something nested below the
    // dish.
    EXPECT_EQ(tagged.front()->transform().parent(), nullptr) << tag;
  }
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace classic_testing
