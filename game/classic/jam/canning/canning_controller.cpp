/*
 * Runs the jar filling and cap closing as coroutines started by touches, with currentAction
 * deciding what a touch may hit and isTapAllow whether it counts. Begin opens the pouring phase;
 * AddJamroutine and CloseJaroutine share counter, which goes back to 0 between the phases. The
 * last closed cap starts Finish, which leaves for the eating scene.
 */
#include "game/classic/jam/canning/canning_controller.hpp"

#include "engine/core/scene_object.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/jam/jam_picking.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "gestures/gesture_recognizer.hpp"

namespace JamRecipe::Canning {

namespace {

void Pulse(const std::vector<engine::Ref<KWO::TestScaling>>& highlights) {
  for (const auto& highlight : highlights) {
    if (highlight) highlight->isScaling = true;
  }
}

}  // namespace

void CanningController::start() { Run(Begin()); }

void CanningController::on_enable() {
  touch_starts_.Subscribe(*this, &CanningController::OnTouchStarted);
  PickOnly({kTapLayer});
}

void CanningController::on_disable() {
  touch_starts_.Unsubscribe();
  PickEveryLayer();
}

void CanningController::Run(engine::Coroutine routine) { start_routine(engine::routine(std::move(routine))); }

void CanningController::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!isTapAllow || !touch.picked) return;
  const auto& picked = *touch.picked;
  if (currentAction == Action::PourJam) {
    auto* jar = picked.get_component<Jar>();
    // Spoon::PourJam looks its clip up with the index, so a jar outside the range has to stop
    // here.
    if (!jar || !jar->HasValidIndex()) return;
    if (auto* mark = picked.transform().find("SpriteRender")) {
      if (auto* highlight = mark->object().get_component<KWO::TestScaling>()) highlight->CorrectClick();
    }
    if (jar->isEmpty) Run(AddJamroutine(jar->ref_as<Jar>()));
  } else if (currentAction == Action::CloseJar) {
    auto* cap = picked.get_component<Cap>();
    if (!cap) return;
    if (auto* highlight = picked.get_component_in_children<KWO::TestScaling>(true)) highlight->CorrectClick();
    Run(CloseJaroutine(cap->ref_as<Cap>()));
  }
}

engine::Coroutine CanningController::Begin() {
  counter = 0;
  co_yield gubbo->Talk("qz-156");
  currentAction = Action::PourJam;
  isTapAllow = true;
  Pulse(_listJars);
}

engine::Coroutine CanningController::AddJamroutine(engine::Ref<Jar> jar) {
  // Locks taps until the pour's clip has run, because the jars share one spoon. isEmpty is cleared
  // before the wait, so a later tap on this jar starts no second pour.
  isTapAllow = false;
  ++counter;
  jar->isEmpty = false;
  co_yield engine::wait_seconds(spoon->PourJam(*jar));
  if (counter >= Jar::kJars) {
    counter = 0;
    currentAction = Action::CloseJar;
    co_yield gubbo->Talk("qz-158");
    // No co_yield here: the caps open for taps without waiting for this line.
    gubbo->Talk("qz-159");
    isTapAllow = true;
    Pulse(_listTopJars);
  } else {
    isTapAllow = true;
    gubbo->Talk("qz-157");
  }
}

engine::Coroutine CanningController::CloseJaroutine(engine::Ref<Cap> cap) {
  // Taps stay open here, so closings may overlap; counter rises after each wait, and Finish starts
  // when the fourth is over.
  co_yield engine::wait_seconds(cap->CloseJar());
  ++counter;
  KWO::AudioController::PlaySound("cork", KWO::StreamGroup::FX);
  if (counter >= Jar::kJars) {
    Run(Finish());
  } else {
    gubbo->Talk("qz-149");
  }
}

engine::Coroutine CanningController::Finish() {
  isTapAllow = false;
  EatingController::Statics().jam = true;
  co_yield gubbo->Talk("qz-160", "qz-161", "qz-162");
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Eating);
}

}  // namespace JamRecipe::Canning
