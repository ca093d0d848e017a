/*
 * Runs the pancake table as a chain of flags, each step opening the next. A press on the pan sets
 * activeblin, the timed slide ends by setting activdobavka, a chosen filling leads to
 * nextskinblin, and rolling leads to dobavkasirop, which brings the bottles. Presses enter through
 * HandlePress, while coroutines hold a step back until its voice line has had time to play. After
 * that nextbutton takes over, with clickarrow counting its two presses up to HandOver.
 */
#include "game/classic/pancake_table/stolblin.hpp"

#include <array>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/lines/get_color.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/finger_finder.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace {

struct FillingPlate {
  const char* plate;
  const char* key;
  const char* line;
};

// plate must equal the scene object's name exactly; key is both stored in dobavka and played as
// the blindobavka animator state, so a changed key needs a matching state.
constexpr std::array<FillingPlate, 6> kFillings = {{
    {"тарелка с клубникой", "klubnika", "qz-19"},
    {"тарелка с колбасой", "kolbasa", "qz-23"},
    {"тарелка с малиной", "malina", "qz-20"},
    {"тарелка с яблоками", "yabloko", "qz-21"},
    {"тарелка с бананом", "banan", "qz-18"},
    {"тарелка с творогом", "tvorog", "qz-22"},
}};

// Returns null for an object that is not a filling plate; a found pointer stays valid because the
// table is static.
const FillingPlate* FindFilling(std::string_view name) {
  for (const auto& filling : kFillings) {
    if (name == filling.plate) return &filling;
  }
  return nullptr;
}

// A line of this table: the voice group, unless effects are muted.
void SayLine(const char* line) {
  if (!classic::FxMuted()) classic::SayInVoice(line);
}

void SwitchFingerOff(engine::SceneObject& spot) {
  if (auto* finger = spot.get_component<KWO::FingerFinder>()) finger->Activate(false);
}

}  // namespace

// Kept in the engine's module state rather than in the component, so DragAndDropIngridient can
// reset the same flag without a reference to the table.
bool& stolblin::dest() { return engine::Engine::current().module_state<State>().dest; }

void stolblin::start() {
  classic::Play(skovoroda, "idle");
  activeblin = activdobavka = nextskinblin = false;
  dest() = false;
  clickarrow = 1;
  selectnachinka = true;
  activscovoroda = true;
  classic::KeepScreenAwake();
}

// The press comes first, so a press on the pan already gets its first slice of slide time in the
// same frame.
void stolblin::update() {
  if (classic::PointerWentDown()) HandlePress();
  if (dobavkasirop) BringBottles();
  if (activeblin) SlideOntoPlate();
}

void stolblin::HandlePress() {
  auto* hit = classic::PointerHitObject();
  if (!hit) return;
  if (hit->name() == "сковорода" && activscovoroda) {
    SwitchFingerOff(*hit);
    engine::log_info("1");
    classic::Play(skovoroda, "skovorodatarelka");
    activeblin = true;
    activscovoroda = false;
  }
  if (activdobavka) {
    SayLine("qz-17");
    // A press that hits no plate leaves the step open, because activdobavka is cleared inside
    // Filling.
    if (const auto* filling = FindFilling(hit->name())) {
      start_routine(engine::routine(Filling(filling->line)));
      dobavka = filling->key;
      classic::Play(blindobavka, dobavka);
    }
    KWO::AudioController::PlaySound("filling", KWO::StreamGroup::FX);
  }
  if (hit->name() == "блин" && nextskinblin) Roll(*hit);
}

// Swaps the flat pancake for the rolled one and clears nextskinblin, so a further press cannot
// start a second RollRoutine.
void stolblin::Roll(engine::SceneObject& pancake) {
  if (blin) engine::Engine::current().destroy(*blin);
  SwitchFingerOff(pancake);
  if (blinnext) blinnext->set_active(true);
  nextskinblin = false;
  if (auto* camera = engine::Camera::main_camera()) {
    engine::tw::ortho_size(camera->ref_as<engine::Camera>(), kRolledCameraSize, 1).ease(engine::tw::Ease::Linear);
  }
  start_routine(engine::routine(RollRoutine()));
}

// Runs once per roll: RollRoutine raises dobavkasirop, a later update lands here, and the flag is
// lowered at the end. Without that the line would restart every frame.
void stolblin::BringBottles() {
  SayLine("qz-25");
  for (const auto& plate : ingridient) {
    if (plate) engine::Engine::current().destroy(*plate);
  }
  for (const auto& bottle : sirop) {
    if (bottle) bottle->set_active(true);
  }
  classic::Play(ruka, "ryka2");
  dobavkasirop = false;
}

// Adds up frame times until kSlideSeconds is reached. With frames of 0.5 s the fifth gives 2.5 and
// returns, the sixth gives 3 and moves on to the filling step.
void stolblin::SlideOntoPlate() {
  timerscv += engine::Engine::current().time().delta_time();
  if (timerscv < kSlideSeconds) return;
  engine::log_info("1");
  if (blin) blin->set_active(true);
  classic::Play(blindobavka, "idle");
  activeblin = false;
  activdobavka = true;
  if (selectnachinka) {
    SayLine("qz-16");
    selectnachinka = false;
  }
}

// The line is taken by value because the coroutine keeps its own copy across the waits. When
// effects are muted the voice waits are skipped, but the kFillingShown pause stays.
engine::Coroutine stolblin::Filling(std::string line) {
  activdobavka = false;
  if (!classic::FxMuted()) {
    // HandlePress has just started "qz-17", so the filling's own line waits for that clip's length
    // to avoid talking over it.
    const engine::Yield prompt = engine::wait_seconds(classic::ClipLength("qz-17"));
    co_yield prompt;
    classic::SayInVoice(line);
  }
  const engine::Yield shown = engine::wait_seconds(kFillingShown);
  co_yield shown;
  // Set before "qz-24" is spoken, so the child may roll the pancake without hearing the line out.
  nextskinblin = true;
  if (!classic::FxMuted()) {
    classic::SayInVoice("qz-24");
    const engine::Yield roll_line = engine::wait_seconds(classic::ClipLength("qz-24"));
    co_yield roll_line;
    if (auto list = KWO::ListFingerObjects::inst()) list->NextObject(2);
  }
}

// The roll may come while "qz-24" is still playing; waiting its full length from the press lets it
// finish before BringBottles speaks "qz-25".
engine::Coroutine stolblin::RollRoutine() {
  const engine::Yield roll_line = engine::wait_seconds(classic::ClipLength("qz-24"));
  co_yield roll_line;
  dobavkasirop = true;
  engine::log_info("ds");
}

// The first press clears the bottles and pan and shows ing, the second starts the hand-over.
// clickarrow then stays at 3, so more presses only log and cannot switch the scene twice.
void stolblin::nextbutton() {
  engine::log_info(std::to_string(clickarrow));
  if (clickarrow == 1) {
    for (const auto& bottle : sirop) {
      if (bottle) engine::Engine::current().destroy(*bottle);
    }
    SayLine("qz-33");
    if (skovoroda) engine::Engine::current().destroy(skovoroda->object());
    GetColor::razreshitnalivat() = false;
    if (ing) ing->set_active(true);
    classic::Play(ruka, "rykaing");
    clickarrow = 2;
  } else if (clickarrow == 2) {
    clickarrow = 3;
    if (classic::FxMuted()) {
      HandOver();
    } else {
      classic::SayInVoice("qz-34");
      classic::Later(*this, classic::ClipLength("qz-34"), [this] { HandOver(); });
    }
    dest() = true;
  }
}

// The dish must be marked to survive loading before the scene switch, or it would go with this
// scene.
void stolblin::HandOver() {
  auto& engine = engine::Engine::current();
  if (auto* dish = engine.find_with_tag("DontDestroy")) engine.dont_destroy_on_load(*dish);
  EatingController::Statics().blin = true;
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Eating);
}

void stolblin::Say(const std::string& soundName) { classic::SayInVoice(soundName); }

void DragAndDropIngridient::start() { stolblin::dest() = false; }

bool& lookat::IsKnife() { return engine::Engine::current().module_state<State>().IsKnife; }

void lookat::start() { IsKnife() = false; }
