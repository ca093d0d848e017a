/*
 * Runs the fruit sorting scene as a series of waves. A touch on the basket spawns fruits and other
 * things into the dish, and taps send the fruits to the jar. The fruits' events shrink the list of
 * what lies in the dish; once no fruit is left, CheckWaveEnd leads to the next wave, to clearing
 * the dish or to the stove scene. The flag isTapAllow gates all touches, while the colliders of
 * basket, trash and dish decide which step may come next.
 */
#include "game/classic/jam/sorting/jam_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"
#include "game/classic/jam/camera_extension.hpp"
#include "game/classic/jam/jam_picking.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "service/core/timing/delayed_call_handler.hpp"
#include "tween/tw.hpp"

namespace JamRecipe::Sorting {

namespace {

void SetEnabled(const engine::Ref<engine::BoxCollider2D>& collider, bool enabled) {
  if (collider) collider->set_enabled(enabled);
}

const std::shared_ptr<engine::Sprite>& AnyOf(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  // Static, because the function returns a reference and an empty list has no element to refer to.
  static const std::shared_ptr<engine::Sprite> none;
  if (sprites.empty()) return none;
  return sprites[static_cast<std::size_t>(engine::Engine::current().random().range(0, static_cast<int>(sprites.size())))];
}

template <class Item>
bool Remove(std::vector<engine::Ref<Item>>& items, const Item& item) {
  // The result tells whether the item was still listed, which OnMissFruit uses to ignore fruits
  // that had already gone to the jar.
  return std::erase_if(items, [&item](const engine::Ref<Item>& in_dish) { return in_dish.get() == &item; }) > 0;
}

bool Is(const engine::SceneObject& picked, const engine::Component* component) {
  return component && &component->object() == &picked;
}

}  // namespace

void JamController::start() {
  isTapAllow = false;
  if (basket) {
    basketCollider = KWO::RefTo(basket->object().get_component<engine::BoxCollider2D>());
  }
  SetEnabled(trash, false);
  SetEnabled(dishCollider, false);
  fruitCount = 0;
  if (auto* camera = engine::Camera::main_camera()) {
    mainCamera = camera->ref_as<engine::Camera>();
    CameraExtension::CamStartProperties(*camera);
  }
  firstGame = true;
  // Started by name so that SpawnItems can stop it by the same name.
  start_routine("StartSpeak");
}

void JamController::on_enable() {
  touch_starts_.Subscribe(*this, &JamController::OnTouchStarted);
  // The handlers are stored because on_disable has to remove the very delegates that were added to
  // the shared events.
  move_to_jar_handler_ = engine::Delegate<void(Fruit&)>::member(this, &JamController::OnMoveToJar, life_token());
  miss_fruit_handler_ = engine::Delegate<void(Fruit&)>::member(this, &JamController::OnMissFruit, life_token());
  other_destroy_handler_ = engine::Delegate<void(Other&)>::member(this, &JamController::OnOtherDestroy, life_token());
  Fruit::Statics().MoveToJar.add(*move_to_jar_handler_);
  Fruit::Statics().MissFruit.add(*miss_fruit_handler_);
  Other::Statics().OtherDestroy.add(*other_destroy_handler_);
  PickOnly({kItemsLayer, kTapLayer});
}

void JamController::on_disable() {
  touch_starts_.Unsubscribe();
  if (move_to_jar_handler_) Fruit::Statics().MoveToJar.remove(*move_to_jar_handler_);
  if (miss_fruit_handler_) Fruit::Statics().MissFruit.remove(*miss_fruit_handler_);
  if (other_destroy_handler_) Other::Statics().OtherDestroy.remove(*other_destroy_handler_);
  PickEveryLayer();
}

void JamController::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!isTapAllow || !touch.picked) return;
  const auto& picked = *touch.picked;
  if (Is(picked, madRoach.get())) {
    madRoach->StopMove();
  } else if (Is(picked, basket.get())) {
    // The handle is kept so that OnMissFruit can tell whether the wave is still being spawned.
    spawning_ = start_routine(engine::routine(SpawnItems()));
  } else if (Is(picked, trash.get()) || Is(picked, dishCollider.get())) {
    start_routine(engine::routine(ClearDish()));
  } else if (auto* item = picked.get_component<ISortItem>()) {
    item->OnTap();
  }
}

engine::Coroutine JamController::StartSpeak() {
  co_yield gubbo->Talk("qz-125");
  // Touches count from here on, so the first line is heard in full while the next two can be cut
  // short by the basket.
  isTapAllow = true;
  co_yield gubbo->Talk("qz-126", "qz-127");
  gubbo->StopTalk();
  if (gubbo->animator) gubbo->animator->set_trigger(gubbo->helpPankakeHash);
}

engine::Coroutine JamController::SpawnItems() {
  // Goes before StopTalk: ending the talk would wake the intro from its wait, and it would speak
  // its next lines.
  stop_routine("StartSpeak");
  gubbo->StopTalk();
  isTapAllow = false;
  const auto basket_position = basket->position();
  SetEnabled(basketCollider, false);
  engine::tw::move(basket, basketDropPosition->position(), kBasketTime).ease(engine::tw::Ease::InSine);
  co_yield engine::tw::wait_for_completion(engine::tw::local_rotate(basket, {0, 0, kBasketTilt}, kBasketTime));

  auto& random = engine::Engine::current().random();
  const int items = random.range(10, 13);
  // With 15 or fewer fruits still to go a wave has 9 fruits, otherwise 8. Out of 10 to 12 items
  // that leaves 1 to 4 others, and the fruits drop first.
  const int fruits = kFruitsForJam - fruitCount <= 15 ? 9 : 8;
  for (int i = 0; i < items; ++i) {
    SpawnItem(i < fruits);
    co_yield engine::wait_seconds(kItemGap);
  }

  if (mainCamera) CameraExtension::CamProperties(*mainCamera, -0.6F, -0.23F, 1.45F, 1);
  engine::tw::move(basket, basket_position, kBasketTime).ease(engine::tw::Ease::InSine);
  engine::tw::local_rotate(basket, {0, 0, 0}, kBasketTime);
  isTapAllow = true;

  const int draw = random.range(0, 100);
  if (firstGame) {
    firstGame = false;
    // The first wave takes this branch whatever the draw, so the roach cannot appear before the
    // second.
    gubbo->Talk("qz-128", "qz-129");
  } else if (draw >= kRoachFrom) {
    gubbo->Talk("qz-137");
    madRoach->object().set_active(true);
    madRoach->StartMove();
  } else {
    gubbo->Talk("qz-128", "qz-129");
  }
  // Every fruit of the wave may already be lost (none reached the jar).
  if (fruitsInDish.empty()) CheckWaveEnd();
}

void JamController::SpawnItem(bool fruit) {
  const auto at = spawnPoint->position();
  const auto& pref = fruit ? fruitPref : otherPref;
  auto* item = engine::instantiate(pref, at, engine::Quaternion::identity());
  if (!item) return;
  if (fruit) {
    auto* made = item->get_component<Fruit>();
    if (!made) return;
    made->Init(AnyOf(friutSprites));
    made->DropFromBasket(kDropForce);
    fruitsInDish.push_back(made->ref_as<Fruit>());
  } else {
    // Others hang under the dish, which ClearDish moves and tilts to tip them out; fruits are not
    // attached to it.
    item->transform().set_parent(dish.get());
    auto* made = item->get_component<Other>();
    if (!made) return;
    made->Init(AnyOf(othersSprites));
    made->DropFromBasket(kDropForce);
    otherInDish.push_back(made->ref_as<Other>());
  }
}

void JamController::OnMoveToJar(Fruit& fruit) {
  jar->AddFruit(fruit);
  ++fruitCount;
  Remove(fruitsInDish, fruit);
  CheckWaveEnd();
}

// A fruit lost from the dish (a kill zone took it) may have been the wave's
// last one: then the wave ends as if it had reached the jar.
void JamController::OnMissFruit(Fruit& fruit) {
  // During spawning the list can be empty between two drops, so the end of the wave is left to the
  // check that closes SpawnItems.
  if (Remove(fruitsInDish, fruit) && !spawning_.is_running()) CheckWaveEnd();
}

void JamController::OnOtherDestroy(Other& other) { Remove(otherInDish, other); }

// Does nothing while fruits remain. Enough fruits end the scene, even with others left in the
// dish; an empty dish frees the basket; otherwise trash and dish become touchable, and the basket
// has to wait for ClearDish.
void JamController::CheckWaveEnd() {
  if (!fruitsInDish.empty()) return;
  if (fruitCount >= kFruitsForJam) {
    EndScene();
  } else if (otherInDish.empty()) {
    SetEnabled(basketCollider, true);
    CameraBack();
    gubbo->Talk("qz-140", "qz-127");
  } else {
    SetEnabled(trash, true);
    SetEnabled(dishCollider, true);
    CameraBack();
    gubbo->Talk("qz-139");
  }
}

// Touches are blocked first, then the last line plays and the switch is delayed by the time it has
// left.
void JamController::EndScene() {
  isTapAllow = false;
  madRoach->StopMove();
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  const auto line = KWO::AudioController::PlaySound("qz-141", KWO::StreamGroup::VOICE);
  const auto self = ref_as<JamController>();
  // The jar is kept only for the switch to the stove: not while another
  // switch (the back key's) already runs, which would leave it on the map.
  KWO::DelayedCallHandler::Invoke(this, KWO::Action([self] {
                                    if (!self || KWO::SceneLoaderBase::IsLoadingLevel()) return;
                                    if (self->jar) self->jar->SaveOnLoad();
                                    KWO::SceneLoader::SwitchToScene(KWO::Scenes::NewJamStove);
                                  }),
                                  line.TimeLeft());
}

void JamController::CameraBack() {
  if (mainCamera) CameraExtension::ToStartPosition(*mainCamera, 1);
}

engine::Coroutine JamController::ClearDish() {
  // Both targets go off before the first wait, so a second touch cannot start another clearing.
  SetEnabled(trash, false);
  SetEnabled(dishCollider, false);
  const auto dish_position = dish->position();
  co_yield engine::tw::wait_for_completion(engine::tw::move(dish, dishtDropPosition->position(), 1));
  engine::tw::rotate(dish, {0, 0, kDishTilt}, 1);
  // Allows one second for the tilt plus the patience time. An item that never falls out would
  // otherwise hold the scene here for good.
  const double give_up = engine::Engine::current().time().time_precise() + 1 + kClearDishPatience;
  co_yield engine::wait_until([this, give_up] {
    return otherInDish.empty() || engine::Engine::current().time().time_precise() >= give_up;
  });
  for (const auto& stuck : otherInDish) {
    if (stuck) engine::Engine::current().destroy(stuck->object());
  }
  engine::tw::rotate(dish, {0, 0, 0}, 1);
  // Counted from the start of the turn back, the dish begins its return at 0.5 seconds, the basket
  // opens at 1, and the dish arrives at 1.5.
  co_yield engine::wait_seconds(0.5);
  engine::tw::move(dish, dish_position, 1);
  otherInDish.clear();
  co_yield engine::wait_seconds(0.5);
  SetEnabled(basketCollider, true);
  gubbo->Talk("qz-140", "qz-127");
}

}  // namespace JamRecipe::Sorting
