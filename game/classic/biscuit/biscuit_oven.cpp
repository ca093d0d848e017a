/*
 * Runs the oven scene as a chain of steps held in `Actions`, from the bowl to the timer. A tap is
 * accepted only when it fits the current step and the ActiveTap gate, shared with Biscuit, is
 * open. Accepted taps on the bowl, forms, cake and trays close the gate, and the timer's tick
 * callback opens it again. When the timer is done, Baked swaps the scene objects and the
 * decoration scene is loaded after a delay.
 */
#include "game/classic/biscuit/biscuit_oven.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/classic/biscuit/biscuit.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/scene_objects.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/camera/cam_size.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"
#include "service/core/utils/utils.hpp"

namespace {

using CamProperties::CamSize;

void NextFinger() {
  if (auto list = KWO::ListFingerObjects::inst()) list->NextObject(BiscuitOven::kFingerDelay);
}

// Closing the gate keeps a second tap from starting another step while the animation of the first
// one runs.
void GateClosed() { Biscuit::Statics().ActiveTap = false; }

}  // namespace

engine::Ref<BiscuitOven> BiscuitOven::Instance() {
  return engine::Engine::current().module_state<State>().Instance;
}

void BiscuitOven::awake() {
  // Published in awake, so that Instance() already gives this script when start methods run.
  engine::Engine::current().module_state<State>().Instance = ref_as<BiscuitOven>();
  // The timer keeps callbacks that use `this`. The panel is null when `timerOven` is not set,
  // which avoids calling transform() on an empty ref.
  ovenTimer.Attach(*this,
                   {.value_digits = minute, .other_digits = secund, .colon = dot, .plus = plus, .minus = minus,
                    .enter = enter, .panel = timerOven ? timerOven->transform().ref_as<engine::Transform>() : nullptr},
                   {.say = [](std::string_view line) { classic::SayInVoice(line); },
                    .confirmed = {},
                    .tick = [] { Biscuit::Statics().ActiveTap = true; },
                    .done = [this] { Baked(); }});
}

void BiscuitOven::start() {
  Actions = miska;
  Biscuit::Statics().ActiveTap = true;
  ovenTimer.DrawDigitsOnTop();
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  KWO::AudioController::PlaySound("qz-102", KWO::StreamGroup::FX).OnComplete(KWO::Action([alive = ref()] {
    if (!alive) return;
    if (auto list = KWO::ListFingerObjects::inst()) list->StartObject(kFingerDelay);
  }));
  if (auto* camera = engine::Camera::main_camera()) CamSize::CamStartProperties(*camera);
  CamSize::CamProperties(-7, 2, CamProperties::Pos::X, 2);
}

void BiscuitOven::on_enable() { touches_.Subscribe(*this, &BiscuitOven::OnTouchStarted); }

void BiscuitOven::on_disable() { touches_.Unsubscribe(); }

void BiscuitOven::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!touch.picked || touch.over_ui) return;
  auto& tapped = *touch.picked;
  // Reads the gate and `Actions` afresh at each test. After the form tap sets `Actions` to
  // biscuit, the closed gate makes the biscuit test below fail, so one touch cannot run two steps.
  const auto row = [this](int step) { return Biscuit::Statics().ActiveTap && Actions == step; };
  if (row(miska) && tapped.compare_tag("miska")) TapBowl();
  if (row(forms) && tapped.compare_tag("forms")) {
    NextFinger();
    classic::Play(formsAnimator, "form");
    GateClosed();
    if (formsColl) formsColl->set_enabled(false);
    Actions = biscuit;
  }
  if (row(biscuit) && &tapped == biscuitObject.get()) {
    NextFinger();
    CamSize::CamProperties(-4, 4, CamProperties::Pos::X, 1);
    // TapBowl has already raised `miscacount`, so the first round sees 1 and plays "biscuit",
    // while the second sees 2 and plays "biscuit1".
    classic::PlayOn(&tapped, miscacount == 1 ? "biscuit" : "biscuit1");
    GateClosed();
  }
  // Names are compared whole, so the first tray's test does not match "противень1". Only this tray
  // moves the finger hint on.
  if (row(oven) && tapped.name() == "противень") {
    NextFinger();
    TapTray(tapped, oven1, "oven1");
  }
  if (row(oven) && tapped.name() == "противень1") TapTray(tapped, oven2, "oven2");
  if (row(timer)) ovenTimer.Tap(tapped);
}

// Without `miskaAnimator` it returns before the gate, the counter and `Actions` change, so the
// step stays at the bowl.
void BiscuitOven::TapBowl() {
  NextFinger();
  if (!miskaAnimator) return;
  miskaAnimator->play("miskaDough");
  if (auto* finger = miskaAnimator->transform().find("Finger")) finger->object().set_active(false);
  GateClosed();
  ++miscacount;
  // The form's collider comes back only after the machine clip's length, so the form cannot be
  // tapped before the dough is through. Without `mashinkaDough` the delay is 0.
  const float machine = mashinkaDough ? KWO::Utils::GetClipLength(*mashinkaDough, "machine _dough") : 0;
  classic::Later(*this, machine, [this] {
    if (formsColl) formsColl->set_enabled(true);
  });
  Actions = forms;
}

void BiscuitOven::TapTray(engine::SceneObject& tray, const engine::Ref<engine::Animator>& animator,
                          const char* state) {
  // With its collider off, the tray cannot be picked again even once the gate reopens.
  if (auto* collider = tray.get_component<engine::BoxCollider2D>()) collider->set_enabled(false);
  classic::Play(animator, state);
  GateClosed();
  ++ovencount;
}

// The countdown is over: the oven opens on the baked cakes.
void BiscuitOven::Baked() {
  classic::PlayOn(engine::Engine::current().find("плита"), "openoven");
  // Missing scene references are skipped, so the change to the next scene below is still
  // scheduled.
  for (const auto& shown : {bisc3, bisc4, par}) {
    if (shown) shown->set_active(true);
  }
  for (const auto& hidden : {bisc1, bisc2}) {
    if (hidden) hidden->set_active(false);
  }
  classic::Later(*this, kToDecoration, [] { KWO::SceneLoader::SwitchToScene(KWO::Scenes::BiscuitDecoration); });
}
