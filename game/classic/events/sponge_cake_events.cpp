/*
 * Drives the sponge-cake scenes from their clips' events: first the dough, through Biscuit, then
 * the cutting and baking, through BiscuitOven. A typical dough handler checks for its scene, moves
 * the camera, speaks a line, and points at the next tool once the line has ended. Oven handlers
 * find props by name or tag and keep progress in the oven's Actions and counters. ActiveTap is the
 * shared way to let the player tap again. Handlers for repeated clips use a flag or a counter to
 * tell the first end from the last.
 */
#include <functional>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/biscuit/biscuit.hpp"
#include "game/classic/biscuit/biscuit_oven.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/icecream/ice_cream.hpp"
#include "game/classic/kit/hints.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/scene_objects.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/camera/cam_size.hpp"
#include "tween/tw.hpp"

namespace {

using CamProperties::CamSize;
using classic::ObjectOf;
using classic::ParentOf;
using classic::PlayOn;

constexpr float kFadeOut = 2;
constexpr float kFlourAgain = 0.5F;
constexpr float kTimerIn = 2;
constexpr float kFridgeClosing = 1;

// Fixes the last three arguments, so the dough and oven handlers give just a position and a size.
void Camera(float x, float y, float size) { CamSize::CamProperties(x, y, size, 1, false, 0); }

// The dough scene's character says the line; `then` runs when it ends.
void SayThen(Biscuit& scene, std::string_view line, std::function<void(Biscuit&)> then = {}) {
  // An empty `then` takes the plain call, since invoking an empty std::function would throw.
  if (!then) {
    scene.VimmsaSay(line);
    return;
  }
  // `then` is copied into the callback, because the parameter is gone by the time the line ends.
  scene.VimmsaSayThen(line, [&scene, then] { then(scene); });
}

engine::SceneObject* Named(std::string_view name) { return engine::Engine::current().find(name); }

void SetChildActive(engine::SceneObject* parent, std::string_view child, bool active) {
  // Accepts a null parent, so the result of a failed lookup can be passed straight in.
  auto* found = parent ? parent->transform().find(child) : nullptr;
  if (found) found->object().set_active(active);
}

}  // namespace

// The sponge-cake and smoothie clips share this event.
void EventSoundController::ActiveTap() {
  // Sets the flag for both scenes without asking which one is loaded; the flags are static, so no
  // instance is needed.
  Biscuit::Statics().ActiveTap = true;
  IceCream::Statics().ActiveTap = true;
}

void EventSoundController::EndEgsBiscuit() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  // The animator is switched off before the tween, so the clip and the tween do not both steer the
  // egg's position.
  if (auto* animator = object().get_component<engine::Animator>()) animator->set_enabled(false);
  // Each egg settles at its own random x between 0.1 and 0.5, so the eggs do not all end on the
  // same spot.
  engine::tw::local_move_x(transform().ref_as<engine::Transform>(), engine::Engine::current().random().range(0.1F, 0.5F), 0.15F);
  // Until egsnum reaches kEggs this gives a short remark; at the full count the hint passes to the
  // sugar.
  if (scene->egsnum != Biscuit::kEggs) {
    SayThen(*scene, "qz-5");
    return;
  }
  SayThen(*scene, "qz-4", [](Biscuit& cake) { classic::HintOn(ParentOf(cake.SugarAnimator)); });
}

void EventSoundController::DropSugar() {
  if (Biscuit::Instance()) PlayOn(Named("sax"), "saxar");
}

void EventSoundController::PenaBiscuit() {
  if (!Biscuit::Instance()) return;
  PlayOn(engine::Engine::current().find_with_tag("miska"), "pena");
  for (const char* egg : {"яйцо 1 (1)", "яйцо 1"}) {
    auto* found = Named(egg);
    auto* sprite = found ? found->get_component<engine::SpriteRenderer>() : nullptr;
    // White with alpha 0 fades the egg out over the same 2 s in which the sugar shrinks to nothing
    // below.
    if (sprite) engine::tw::color(sprite->ref_as<engine::SpriteRenderer>(), engine::Color(1, 1, 1, 0), kFadeOut);
  }
  if (auto* sugar = Named("sax")) engine::tw::scale(sugar->transform().ref_as<engine::Transform>(), 0.0F, kFadeOut);
}

void EventSoundController::EndSugar() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  Camera(2.14F, -1.4F, 2);
  SayThen(*scene, "qz-52", [](Biscuit& cake) { classic::HintOn(ObjectOf(cake.Mixer)); });
}

void EventSoundController::EndMixer() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  SayThen(*scene, "qz-80", [](Biscuit& cake) { classic::Finger(ObjectOf(cake.ButterAnimator), true); });
}

void EventSoundController::EndSalt() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  Camera(1.57F, -1.48F, 2);
  SayThen(*scene, "qz-54", [](Biscuit& cake) { classic::HintOn(ParentOf(cake.Flour)); });
}

// The flour pours twice: the first end plays the pour again, the second goes on to the soda.
void EventSoundController::flourBiscuit() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  if (IsEndFlour) {
    // Spent before the animator is looked up, so the next end goes on to the soda even if nothing
    // could be replayed.
    IsEndFlour = false;
    auto* animator = object().get_component<engine::Animator>();
    if (!animator) return;
    animator->play("idle");
    // Half a second in idle separates the two pours. The animator is held by a reference that is
    // tested when the delay ends.
    classic::LaterUnscaled(*this, kFlourAgain, [animator = animator->ref_as<engine::Animator>()] {
      if (animator) animator->play("flourBiscuit");
    });
    return;
  }
  ActiveTap();
  Camera(1, -1, 2.46F);
  SayThen(*scene, "qz-37", [](Biscuit& cake) { classic::HintOn(ParentOf(cake.Soda)); });
}

void EventSoundController::Soda() {
  auto scene = Biscuit::Instance();
  if (scene && scene->SodaEffect) scene->SodaEffect->set_active(true);
}

void EventSoundController::EndSoda() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  Camera(1, -1, 2.46F);
  SayThen(*scene, "qz-38", [](Biscuit& cake) { classic::HintOn(ObjectOf(cake.Lime)); });
}

void EventSoundController::EndLime() {
  auto scene = Biscuit::Instance();
  if (scene) classic::Play(scene->Mixer, "upgrademixer");
}

void EventSoundController::EndUpgradeMixer() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  Camera(1, -1, 2.46F);
  // The step changes before taps are allowed, so the first tap already counts as mixing the dough.
  scene->Action = Biscuit::mixingdough;
  ActiveTap();
  SayThen(*scene, "qz-98", [](Biscuit& cake) { classic::HintOn(ObjectOf(cake.Mixer)); });
}

void EventSoundController::DoughMix() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  auto& engine = engine::Engine::current();
  // Looked up by tag and removed if present, so a second event finds no flour and just replays the
  // mixing.
  if (auto* flour = engine.find_with_tag("flour")) engine.destroy(*flour);
  classic::Play(scene->Miska, "miskamixing");
}

void EventSoundController::EndMixing() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  Camera(1.8F, -0.5F, 3.8F);
  SayThen(*scene, "qz-99", [](Biscuit& cake) { classic::Finger(ObjectOf(cake.Icebox), true); });
}

void EventSoundController::IceBoxCloseDoor() {
  auto scene = Biscuit::Instance();
  if (!scene) return;
  classic::Play(scene->Icebox, "icedoorclose");
  SayThen(*scene, "qz-92");
  // The delay is tied to the scene and not to this receiver, and gives the door 1 s to close
  // before its animator is disabled and the timer panel moves in.
  classic::LaterUnscaled(*scene, kFridgeClosing, [scene] {
    if (scene->Icebox) scene->Icebox->set_enabled(false);
    // Without a timer panel the fridge still closes; just the 2 s scale and move are left out.
    if (!scene->Timer) return;
    const auto panel = scene->Timer->transform().ref_as<engine::Transform>();
    engine::tw::scale(panel, engine::Vector3(0.65F, 0.61F, 0), kTimerIn);
    engine::tw::local_move(panel, engine::Vector3(-4.13F, 0.592F, 0), kTimerIn);
  });
}

void EventSoundController::DoughMachineStart() {
  if (!BiscuitOven::Instance()) return;
  auto* machine = engine::Engine::current().find_with_tag("MachineDough");
  SetChildActive(machine, "машинка_9", true);
  PlayOn(machine, "machine _dough");
}

void EventSoundController::DoughMachineEnd() {
  if (!BiscuitOven::Instance()) return;
  CamSize::CamProperties(-5, CamProperties::Pos::X, 1);
  // Shows the piece that Forms hides again 0.1 s after the cut dough appears.
  SetChildActive(Named("доска_0"), "машинка_8", true);
  classic::SayInFxAfterVoice("qz-103");
}

void EventSoundController::Forms() {
  auto oven = BiscuitOven::Instance();
  if (!oven) return;
  // The cut dough shown here stays until Testomiska hides it.
  SetChildActive(Named("доска_0"), "вырезаное тесто", true);
  if (oven->biscuitObject) oven->biscuitObject->set_active(true);
  // The board is looked up again when the delay ends, so no pointer to it is kept in between.
  classic::LaterUnscaled(*oven, 0.1F, [] { SetChildActive(Named("доска_0"), "машинка_8", false); });
}

void EventSoundController::Testomiska() {
  if (BiscuitOven::Instance()) SetChildActive(Named("доска_0"), "вырезаное тесто", false);
}

void EventSoundController::FoermsEnd() {
  if (!BiscuitOven::Instance()) return;
  PlayOn(Named("доска_0"), "testovmiske");
  classic::SayInFxAfterVoice("qz-104");
}

// A filled form is on its tray: after the first batch back to the bowl, after the second the oven opens.
void EventSoundController::bisc1() {
  auto oven = BiscuitOven::Instance();
  if (!oven) return;
  if (oven->bisc1) oven->bisc1->set_active(true);
  if (oven->biscuitObject) oven->biscuitObject->set_active(false);
  ActiveTap();
  // A miscacount of 1 means the first batch: the camera goes back and the step returns to the
  // bowl. Any other count falls through to the second tray and the oven.
  if (oven->miscacount == 1) {
    CamSize::CamProperties(-7, 2, CamProperties::Pos::X, 2);
    classic::SayInFxAfterVoice("qz-105");
    oven->Actions = BiscuitOven::miska;
    return;
  }
  Camera(-1.3F, -1, 2.53F);
  classic::SayInFxAfterVoice("qz-106");
  if (oven->bisc2) oven->bisc2->set_active(true);
  oven->Actions = BiscuitOven::oven;
  PlayOn(Named("плита"), "openoven");
}

void EventSoundController::EndOven() {
  auto oven = BiscuitOven::Instance();
  if (!oven) return;
  // Any ovencount other than 2 brings just a remark; at 2 the oven closes and its timer is set up.
  if (oven->ovencount != 2) {
    classic::SayInFxAfterVoice("qz-5");
    return;
  }
  Camera(-4, 0, 4);
  classic::SayInFxAfterVoice("qz-60");
  PlayOn(Named("плита"), "closeoven");
  // The panel is optional: without it the step still changes and OpenTimer is still called.
  if (oven->timerOven) {
    const auto panel = oven->timerOven->transform().ref_as<engine::Transform>();
    engine::tw::scale(panel, engine::Vector3(0.6750183F, 0.6341835F, 0), 1);
    engine::tw::local_move(panel, engine::Vector3(1.99F, 0.06F, 0), 1);
  }
  oven->Actions = BiscuitOven::timer;
  oven->OpenTimer();
}
