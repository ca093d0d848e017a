/*
 * Runs the older sorting scene as a cycle driven by flags that update polls every frame. A basket
 * tap starts a wave, EndWave closes it and moves the camera in, and FruitInJar counts the fruits
 * that arrive. The bin then clears IsOther, which lets DishTest bring the dish back and allow the
 * next tap. Action blocks basket taps from the start of a wave until that return is complete, and
 * the scene ends only after it too.
 */
#include "game/classic/jam_legacy/jam.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "game/classic/jam_legacy/jam_items.hpp"
#include "game/classic/jam_legacy/older_voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/camera/cam_size.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "tween/tw.hpp"

using CamProperties::CamSize;

namespace {

// Gives an empty ref for a missing object, so callers need no check of their own before asking.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::SceneObject>& object) {
  return object ? object->transform().ref_as<engine::Transform>() : engine::Ref<engine::Transform>{};
}

}  // namespace

Jam::State& Jam::Statics() { return engine::Engine::current().module_state<State>(); }

void Jam::awake() { Statics().Instance = ref_as<Jam>(); }

void Jam::start() {
  if (auto* camera = engine::Camera::main_camera()) CamSize::CamStartProperties(*camera);
  Statics().Instance = ref_as<Jam>();
  Statics().Action = Actions::Basket;
  // The lines follow one another, but each later one is dropped once the first wave has ended and
  // set IsStartSound.
  older_jam::SayThen(*this, "qz-125", [this] { SayUnlessStarted("qz-126", [this] { SayUnlessStarted("qz-127", {}); }); });
}

void Jam::SayUnlessStarted(const char* line, std::function<void()> then) {
  if (IsStartSound) return;
  if (then) {
    older_jam::SayThen(*this, line, std::move(then));
  } else {
    older_jam::Say(line);
  }
}

void Jam::on_enable() {
  touch_starts_.Subscribe(*this, &Jam::OnTouchStarted);
}

void Jam::on_disable() {
  touch_starts_.Unsubscribe();
}

bool Jam::DishHolds(const char* tag) const { return Dish && older_jam::HoldsTagged(Dish->transform(), tag); }

void Jam::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!touch.picked || touch.picked.get() != basket.get() || Statics().Action != Actions::Basket) return;
  // A new wave needs a dish free of both kinds, and none starts once 25 fruits have been dropped.
  if (DishHolds("fruit") || DishHolds("other") || countFruit >= kFruits) return;
  Statics().Action = Actions::DropFruit;
  const auto self = ref_as<Jam>();
  const auto moving = TransformOf(basket);
  // The basket moves for half a second and tilts for another half, so items begin to fall one
  // second after the tap. The refs are tested again because objects may be gone by then.
  engine::tw::local_move(moving, {1.368F, 1.581F, 0}, 0.5F).ease(engine::tw::Ease::Linear).on_complete([self, moving] {
    if (!self || !moving) return;
    engine::tw::local_rotate(moving, {0, 0, 30}, 0.5F).on_complete([self] {
      if (!self) return;
      self->ActiveDrop = true;
      self->start_routine(engine::routine(self->Drop()));
      older_jam::Say("Fruit_fall");
    });
  });
}

engine::Coroutine Jam::Drop() {
  // The loop alone would let an eleventh item through. Normally update sees countObj at 10 during
  // the wait and EndWave raises it to 11, which stops the loop.
  while (ActiveDrop && countFruit < kFruits && countObj <= kWave) {
    DropItem();
    co_yield engine::wait_seconds(0.1);
  }
}

void Jam::DropItem() {
  // Counted before the checks below, so a wave with empty lists still comes to an end.
  ++countObj;
  auto& random = engine::Engine::current().random();
  // The draw is 0 to 9, so 7, 8 and 9 give an other: three in ten.
  const bool other = random.range(0, 10) > 6;
  const auto& list = other ? OtherList : FruitList;
  if (list.empty() || PointList.empty() || !PointList[0] || !Dish) return;
  if (!other) ++countFruit;
  const auto& pick = list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
  auto* item = engine::instantiate(pick, PointList[0]->position(), engine::Quaternion::identity());
  if (!item) return;
  item->transform().set_parent(&Dish->transform());
  // DishHolds looks items up by this tag under the dish, and the tap handler uses it to tell
  // fruits from others.
  item->set_tag(other ? "other" : "fruit");
  auto& circle = item->add_component<engine::CircleCollider2D>();
  if (!other) circle.radius /= 2;
  item->add_component<JamMoveOutBasket>();
  (other ? Other : Fruit) = item->ref();
}

void Jam::BasketBack() {
  const auto moving = TransformOf(basket);
  engine::tw::local_move(moving, {1.986F, 0.985F, 0}, 0.5F).ease(engine::tw::Ease::InSine);
  engine::tw::local_rotate(moving, {0, 0, 0}, 0.5F);
}

void Jam::EndWave() {
  IsStartSound = true;
  // One past the wave size ends the drop loop and also keeps update from closing the same wave
  // again.
  countObj = kWave + 1;
  BasketBack();
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  CamSize::CamProperties(-0.778F, -1.693F, 1.45F, 1, false, 0);
  older_jam::SayThen(*this, "qz-128", [] { older_jam::Say("qz-129"); });
}

// At most one of the steps before DishTest runs per frame, which only_dish_test ensures.
void Jam::update() {
  bool only_dish_test = false;
  if (allfruit < kFruits) {
    if (IsEarly && !IsEnd) {
      older_jam::Say("qz-140");
      IsEarly = false;
      only_dish_test = true;
    } else if (allfruit < kFruits - 1 && countObj == kWave && !IsEnd) {
      EndWave();
      only_dish_test = true;
    }
  }
  // IsGood is set by DishTest, so 25 fruits are not enough: the others must be binned and the dish
  // back in place. Clearing it makes the ending run once.
  if (!only_dish_test && allfruit >= kFruits && IsGood) {
    IsGood = false;
    IsEnd = true;
    const auto jar = Bank;
    older_jam::SayThen(*this, "qz-141", [jar] {
      if (jar) engine::Engine::current().dont_destroy_on_load(*jar);
      KWO::SceneLoader::SwitchToScene(KWO::Scenes::NewJamStove);
    });
    only_dish_test = true;
  }
  if (!only_dish_test && countFruit == kFruits) {
    BasketBack();
    // Stepping on to 26 makes this happen once, while the tests against 25 still refuse further
    // drops.
    ++countFruit;
  }
  if (!IsOther && !IsEnd) DishTest();
}

// Also keeps the dish's own box tappable exactly while no fruit lies in it.
void Jam::DishTest() {
  const bool fruit = DishHolds("fruit");
  if (auto* box = Dish ? Dish->get_component<engine::BoxCollider2D>() : nullptr) box->set_enabled(!fruit);
  // Runs again each frame until the last other has left the dish. Setting IsOther then stops the
  // polling until the bin takes something again.
  if (DishHolds("other")) return;
  IsOther = true;
  const auto moving = TransformOf(Dish);
  const auto self = ref_as<Jam>();
  engine::tw::rotate(moving, {0, 0, 0}, 1).ease(engine::tw::Ease::Linear);
  engine::tw::local_move(moving, {-0.143F, 0.95F, 0}, 1).on_complete([self] {
    if (!self) return;
    if (self->Bin) {
      // The bin button sits on the parent of Bin and is armed again only now, when the dish is
      // back.
      if (auto* parent = self->Bin->transform().parent()) {
        if (auto* button = parent->object().get_component<ButtonBin>()) button->IsActive = true;
      }
    }
    self->IsEarly = true;
    self->IsGood = true;
    Statics().Action = Actions::Basket;
  });
}

void Jam::FruitInJar() {
  // The arriving fruit must already have left the dish's children, or the last one would still be
  // found here and the wave count would not reset.
  if (!DishHolds("fruit")) {
    countObj = 0;
    CameraBack();
  }
  ++allfruit;
}

void Jam::CameraBack() {
  const auto& pose = CamSize::Remembered();
  CamSize::CamProperties(pose.CamPosX, pose.CamPosY, pose.CamOrthoSize, 1, false, 0);
}
