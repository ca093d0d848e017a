/*
 * Walks the player through the cooking steps by switching tap colliders on and off and routing
 * each touch to a coroutine. A routine typically disables the collider it was started from, waits
 * for tweens, clips and speech, then enables the next target, so the order of the recipe lives in
 * the routines and not in a state variable. Flags split the targets that serve two steps:
 * isValveOpen for the valve, isFruitsWashed for the colander, onFire and isSwipeAllow for the
 * saucepan. Stirring also listens to drags, and the last routine loads the next scene.
 */
#include "game/classic/jam/cooking/jam_cooking_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"
#include "game/classic/jam/camera_extension.hpp"
#include "game/classic/jam/jam_picking.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/test_scaling.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "tween/tw.hpp"

namespace JamRecipe::Cooking {

namespace {

KWO::TestScaling* Highlight(const TapTarget& target) { return target.object().get_component<KWO::TestScaling>(); }

void CorrectClick(const TapTarget& target) {
  if (auto* highlight = Highlight(target)) highlight->CorrectClick();
}

// Makes the target tappable again and pulsing.
void Invite(TapTarget& target, bool reset_clickable) {
  target.TapCollider(true);
  if (auto* highlight = Highlight(target)) {
    // Passed as true where the target may have had a CorrectClick before, as with the jug's second
    // turn.
    if (reset_clickable) highlight->ResetClickable();
    highlight->isScaling = true;
  }
}

engine::Vector3 At(const engine::Ref<engine::Transform>& mark) { return mark ? mark->position() : engine::Vector3{}; }

engine::Ref<engine::Transform> TransformOf(engine::Component& component) {
  return component.transform().ref_as<engine::Transform>();
}

}  // namespace

void JamCookingController::awake() {
  // A jar kept by the sorting scene is preferred over the template. With neither, jar stays null,
  // which Begin, DropToSaucepan and on_destroy check for.
  auto& saved = Sorting::Jar::Statics().SavedJar;
  if (saved) {
    jar = saved;
  } else if (auto* made = engine::instantiate(jarTemplate)) {
    // While the scene loads, the active scene is still the one before it.
    engine::Engine::current().move_to_scene(*made, object().scene());
    jar = KWO::RefTo(made->get_component<Sorting::Jar>());
  }
  isTapAllow = false;
  isSwipeAllow = false;
  isFruitsWashed = false;
}

// The scene's camera is the main one once the scene's objects are enabled.
void JamCookingController::start() {
  mainCamera = KWO::RefTo(engine::Camera::main_camera());
  Run(Begin());
}

void JamCookingController::on_enable() {
  using engine::gestures::Drag;
  touch_starts_.Subscribe(*this, &JamCookingController::OnTouchStarted);
  // Kept in members because on_disable has to remove the same delegates that are added here.
  drag_handler_ = engine::Delegate<void(const Drag&)>::member(this, &JamCookingController::OnDrag, life_token());
  drag_end_handler_ = engine::Delegate<void(const Drag&)>::member(this, &JamCookingController::OnDragEnd, life_token());
  auto& gestures = engine::gestures::recognizer();
  gestures.dragged.add(*drag_handler_);
  gestures.drag_ended.add(*drag_end_handler_);
  PickOnly({kTapLayer});
}

void JamCookingController::on_disable() {
  auto& gestures = engine::gestures::recognizer();
  touch_starts_.Unsubscribe();
  if (drag_handler_) gestures.dragged.remove(*drag_handler_);
  if (drag_end_handler_) gestures.drag_ended.remove(*drag_end_handler_);
  PickEveryLayer();
}

void JamCookingController::on_destroy() {
  // The jar is destroyed along with the controller, whether it was saved or instantiated.
  if (jar) jar->Destroy();
}

void JamCookingController::Run(engine::Coroutine routine) { start_routine(engine::routine(std::move(routine))); }

bool JamCookingController::IsPicked(const engine::SceneObject& picked, const TapTarget* target) const {
  // Compares object identity; a null target matches nothing, so unset references fall through in
  // OnTouchStarted.
  return target && &target->object() == &picked;
}

void JamCookingController::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!isTapAllow || !touch.picked) return;
  const auto& picked = *touch.picked;
  // The jar can be hit on its own object or on the one that carries touchBc2d.
  const bool jar_picked = jar && (&jar->object() == &picked || (jar->touchBc2d && &jar->touchBc2d->object() == &picked));
  if (jar_picked) {
    Run(DropFruit());
  } else if (IsPicked(picked, valve.get())) {
    if (valve->isValveOpen) {
      // WashFruits is still waiting on this flag; clearing it lets that routine go on to close the
      // valve.
      valve->isValveOpen = false;
    } else {
      Run(WashFruits());
    }
  } else if (IsPicked(picked, colander.get())) {
    if (isFruitsWashed) {
      Run(DropToSaucepan());
    } else {
      colander->ThrowColander();
    }
  } else if (IsPicked(picked, sugar.get())) {
    Run(AddSuger());
  } else if (IsPicked(picked, jug.get())) {
    Run(AddWaterGalss());
  } else if (IsPicked(picked, glass.get())) {
    Run(AddWaterSaucepan());
  } else if (IsPicked(picked, saucepan.get())) {
    // isSwipeAllow first becomes true in MakeJam, after MoveToFire has set onFire, so a tap starts
    // either the move or a stir.
    if (isSwipeAllow) Run(SpoonMix());
    if (!saucepan->onFire) Run(MakeJam());
  }
}

void JamCookingController::OnDrag(const engine::gestures::Drag& drag) {
  using engine::gestures::SwipeDirection;
  if (!isSwipeAllow || !drag.picked || !IsPicked(*drag.picked, saucepan.get())) return;
  // Sideways drags turn the spoon; another direction stops it.
  saucepan->SpoonStir(drag.direction == SwipeDirection::Left || drag.direction == SwipeDirection::Right);
}

void JamCookingController::OnDragEnd(const engine::gestures::Drag&) {
  if (isSwipeAllow && saucepan) saucepan->SpoonStir(false);
}

engine::Coroutine JamCookingController::Begin() {
  if (jar && jarStartPosition) jar->transform().set_position(jarStartPosition->position());
  co_yield gubbo->Talk("qz-142", "qz-143");
  isTapAllow = true;
  if (jar) jar->ActiveForTap();
  if (mainCamera) {
    // The pose has to be stored before the move starts, as FinishTimer returns the camera to it.
    CameraExtension::CamStartProperties(*mainCamera);
    CameraExtension::CamMoveX(*mainCamera, 3.4F, 2.7F, 1);
  }
}

engine::Coroutine JamCookingController::DropFruit() {
  co_yield jar->start_routine(engine::routine(jar->DropFruit(TransformOf(*colander))));
  co_yield engine::wait_seconds(2);
  co_yield jar->start_routine(engine::routine(jar->MoveBack()));
  co_yield gubbo->Talk("qz-144");
  // Enabled last, after the jar has dropped its fruits and moved back, to open the washing step.
  valve->TapCollider(true);
}

engine::Coroutine JamCookingController::WashFruits() {
  valve->TapCollider(false);
  co_yield engine::tw::wait_for_completion(valve->Open());
  gubbo->Talk("qz-145");
  colander->CloseCover();
  const auto moving = TransformOf(*colander);
  co_yield engine::tw::wait_for_completion(engine::tw::move_x(moving, 3.06F, 1));
  // For kShakeTime, 5 seconds, taps on the colander reach ThrowColander, as isFruitsWashed is
  // still false.
  colander->TapCollider(true);
  co_yield engine::wait_seconds(kShakeTime);
  colander->TapCollider(false);
  // Shaking can leave the colander at either height, so y is set to kLow as x moves back; neither
  // tween is awaited.
  engine::tw::move_x(moving, 2.426F, 1);
  engine::tw::move_y(moving, Colander::kLow, 0.1F);
  co_yield gubbo->Talk("qz-146");
  valve->TapCollider(true);
  co_yield engine::wait_while([this] { return valve && valve->isValveOpen; });
  valve->TapCollider(false);
  co_yield engine::tw::wait_for_completion(valve->Close());
  // Set before the collider comes back, so the next colander tap goes to DropToSaucepan and not
  // ThrowColander.
  isFruitsWashed = true;
  co_yield gubbo->Talk("qz-147");
  colander->TapCollider(true);
}

engine::Coroutine JamCookingController::DropToSaucepan() {
  colander->TapCollider(false);
  gubbo->Move(At(gubboPosition1), 3, Gubbo::Direction::None, Gubbo::Direction::Right);
  if (mainCamera) CameraExtension::CamProperties(*mainCamera, -3.91F, 0.3F, 2.8F, 1);
  std::vector<engine::Ref<Sorting::Fruit>> fruits;
  if (jar) fruits = jar->fruits;
  co_yield colander->start_routine(engine::routine(colander->DropToSaucepan(std::move(fruits), TransformOf(*saucepan))));
  gubbo->Talk("qz-148");
  Invite(*sugar, false);
}

engine::Coroutine JamCookingController::AddSuger() {
  sugar->TapCollider(false);
  CorrectClick(*sugar);
  co_yield engine::wait_seconds(sugar->AddSugar());
  gubbo->Talk("qz-149");
  co_yield engine::wait_seconds(sugar->AddSugar());
  co_yield gubbo->Talk("qz-150");
  Invite(*jug, false);
}

engine::Coroutine JamCookingController::AddWaterGalss() {
  jug->TapCollider(false);
  CorrectClick(*jug);
  // isGlassFull is set through the jug's OnPourWater event. A jug tap with a full glass only
  // brings a line and leaves waterCounter as it is.
  if (glass->isGlassFull) {
    co_yield gubbo->Talk("qz-152");
  } else {
    co_yield engine::wait_seconds(jug->PourWater());
    Invite(*glass, true);
  }
  jug->TapCollider(true);
}

engine::Coroutine JamCookingController::AddWaterSaucepan() {
  jug->TapCollider(false);
  glass->TapCollider(false);
  CorrectClick(*glass);
  // With waterCounter at 2, the first pour leaves 1, so the first glass invites the jug again. The
  // second leaves 0: this glass raises the saucepan's water, starts the fire and invites the
  // saucepan.
  const bool jug_empty = jug->waterCounter == 0;
  if (jug_empty) saucepan->AddWater();
  co_yield engine::wait_seconds(glass->PourWater());
  if (jug_empty) {
    if (fire) fire->play();
    KWO::AudioController::PlaySound("stove", KWO::StreamGroup::FX);
    co_yield gubbo->Talk("qz-153");
    Invite(*saucepan, false);
  } else {
    Invite(*jug, true);
  }
}

engine::Coroutine JamCookingController::MakeJam() {
  saucepan->TapCollider(false);
  CorrectClick(*saucepan);
  co_yield engine::tw::wait_for_completion(saucepan->MoveToFire());
  if (fire) fire->stop();
  co_yield gubbo->Talk("qz-154");
  isTapAllow = true;
  isSwipeAllow = true;
  Invite(*saucepan, true);
  saucepan->StartSpoonStir();
}

// The third tap ends the stirring; the saucepan is no tap target after it,
// so the scene asks for the next one once.
engine::Coroutine JamCookingController::SpoonMix() {
  if (_spoonTapCount == kStirs) {
    saucepan->SpoonStir(false);
    saucepan->TapCollider(false);
    Run(FinishTimer());
    co_return;
  }
  saucepan->TapCollider(false);
  // Closed during the timed stir: OnDragEnd would otherwise stop the spoon before kStirTime is
  // over.
  isSwipeAllow = false;
  CorrectClick(*saucepan);
  saucepan->SpoonStir(true);
  co_yield engine::wait_seconds(kStirTime);
  saucepan->SpoonStir(false);
  ++_spoonTapCount;
  Invite(*saucepan, true);
  isSwipeAllow = true;
}

engine::Coroutine JamCookingController::FinishTimer() {
  gubbo->Move(At(gubboPosition1) + engine::Vector3{-1, 0, 0}, 2, Gubbo::Direction::Left, Gubbo::Direction::None);
  if (mainCamera) CameraExtension::ToStartPosition(*mainCamera, 1);
  // Takes about 7 seconds, 2 to scale up and 5 for the arrows; the camera's 1 second return is
  // over by then.
  co_yield timer->start_routine(engine::routine(timer->StartTimer()));
  // Jumps to gubboPosition2 so the walk in starts there, not where the walk out ended.
  gubbo->transform().set_position(At(gubboPosition2));
  co_yield gubbo->Move(At(gubboPosition), 2, Gubbo::Direction::None, Gubbo::Direction::None);
  co_yield gubbo->Talk("qz-155");
  co_yield engine::wait_seconds(0.5);
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::NewJamInBank);
}

}  // namespace JamRecipe::Cooking
