/*
 * Gives the older sorting scene's items, roach and bin their behaviour, all working through the
 * current Jam instance. An item leaves the basket, lands in the dish and waits for a tap, which
 * sends a fruit into the jar and makes an other speak. Jam counts each fruit on arrival, and the
 * bin tells it when something was thrown away. The bin button tips the dish once only others are
 * left.
 */
#include "game/classic/jam_legacy/jam_items.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/jam_legacy/jam.hpp"
#include "game/classic/jam_legacy/jam_stove.hpp"
#include "game/classic/jam_legacy/older_voice.hpp"
#include "game/classic/kit/later.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "tween/tw.hpp"

namespace {

// Null when no Jam is alive, so delayed callbacks ask again instead of keeping an earlier pointer.
Jam* Sorting() { return Jam::Statics().Instance.get(); }

// The upper bound is left out: Line(130, 133) gives qz-130, qz-131 or qz-132.
std::string Line(int from, int to) { return "qz-" + std::to_string(engine::Engine::current().random().range(from, to)); }

}  // namespace

void JamMoveOutBasket::start() {
  auto& body = object().add_component<engine::Body2D>();
  // Kinematic keeps gravity from pulling on the item while the tween carries it; Land makes it
  // dynamic.
  body.body_type = engine::BodyType2D::Kinematic;
  body_ = body.ref_as<engine::Body2D>();
  auto* jam = Sorting();
  // Land reads the third point without checking the size, relying on this test.
  if (!jam || jam->PointList.size() < 3 || !jam->PointList[1]) return;
  const auto self = ref_as<JamMoveOutBasket>();
  engine::tw::move(transform().ref_as<engine::Transform>(), jam->PointList[1]->position(), 0.1F)
      .ease(engine::tw::Ease::InSine)
      .on_complete([self] {
        if (self) self->Land();
      });
}

void JamMoveOutBasket::Land() {
  auto* jam = Sorting();
  if (!jam || !jam->PointList[2]) return;
  if (auto* sprite = object().get_component<engine::SpriteRenderer>()) sprite->sorting_order = 12;
  if (body_) body_->body_type = engine::BodyType2D::Dynamic;
  auto& random = engine::Engine::current().random();
  // A random offset of up to 1.5 sideways and from -0.8 to 1.0 in height keeps the items from all
  // aiming at one spot.
  const engine::Vector3 spread{random.range(-1.5F, 1.5F), random.range(-0.8F, 1.0F), 0};
  engine::tw::local_move(transform().ref_as<engine::Transform>(), jam->PointList[2]->local_position() + spread, 0.3F)
      .ease(engine::tw::Ease::InSine);
}

void JamMoveOutBasket::on_pointer_down() {
  auto* jam = Sorting();
  if (!jam) return;
  if (!object().compare_tag("fruit")) {
    older_jam::SayAlone(Line(133, 137));
    return;
  }
  older_jam::SayAlone(Line(130, 133));
  if (body_) body_->body_type = engine::BodyType2D::Kinematic;
  // IsTarakanKill is set when the roach appears, not when it is hit, so it comes out at most once
  // per scene.
  if (!jam->IsTarakanKill && engine::Engine::current().random().range(0, 100) >= kRoachChance && jam->Tarakan) {
    jam->IsTarakanKill = true;
    jam->Tarakan->set_active(true);
    if (auto* roach = jam->Tarakan->get_component<TarakanObj>()) roach->TarakanMove();
  }
  classic::Later(*this, 0.1F, [] {
    auto* sorting = Sorting();
    if (sorting && !sorting->DishHolds("fruit") && sorting->DishHolds("other")) older_jam::SayAlone("qz-139");
  });
  HopIntoTheJar();
}

// The caller must have checked that a Jam exists. Separate x and y tweens with different easing
// bend the path into a hop; both last 0.3 seconds, so the y tween's completion stands for the two.
void JamMoveOutBasket::HopIntoTheJar() {
  auto* jam = Sorting();
  if (jam->PointToBank.size() < 3 || !jam->PointToBank[2]) return;
  const auto target = jam->PointToBank[2]->position();
  const auto moving = transform().ref_as<engine::Transform>();
  engine::tw::move_x(moving, target.x, 0.3F).ease(engine::tw::Ease::OutCubic);
  const auto self = ref_as<JamMoveOutBasket>();
  engine::tw::move_y(moving, target.y, 0.3F).ease(engine::tw::Ease::OutBack, kHopOvershoot).on_complete([self] {
    auto* sorting = Sorting();
    if (!self || !sorting) return;
    auto& fruit = self->object();
    // The new parent must be set before FruitInJar, which checks whether the dish still holds
    // fruit.
    if (sorting->Bank) fruit.transform().set_parent(&sorting->Bank->transform());
    if (self->body_) self->body_->body_type = engine::BodyType2D::Dynamic;
    if (auto* source = fruit.get_component<engine::AudioSource>()) source->set_enabled(true);
    sorting->FruitInJar();
    fruit.add_component<JamStoveCollision>();
    // Destroys just this component: the fruit stays in the jar but no longer answers taps through
    // it.
    engine::Engine::current().destroy(*self);
  });
}

TarakanObj::State& TarakanObj::Statics() { return engine::Engine::current().module_state<State>(); }

// Picks a new target after each run and keeps it in the shared state. The time is half the
// distance, so 3 units take 1.5 seconds.
void TarakanObj::TarakanMove() {
  auto& random = engine::Engine::current().random();
  auto& target = Statics().pos;
  target = {random.range(-3.01F, 2.01F), random.range(-2.755F, -1.476F), 0};
  const auto from = transform().position();
  transform().set_euler_angles(
      {0, 0, std::atan2(target.y - from.y, target.x - from.x) * 180 / std::numbers::pi_v<float> - 90});
  const auto self = ref_as<TarakanObj>();
  engine::tw::move(transform().ref_as<engine::Transform>(), target, (target - from).magnitude() / 2)
      .ease(engine::tw::Ease::Linear)
      .on_complete([self] {
        if (self) self->TarakanMove();
      });
}

void KillTarakan::start() { older_jam::SayAlone("qz-137"); }

void KillTarakan::on_pointer_down() { object().set_active(false); }

void BinCollisionJam::Take(const engine::Ref<engine::Collider2D>& other) {
  older_jam::DestroyObjectOf(other);
  // Makes Jam's update start checking whether the dish is free of others, which leads to its
  // return.
  if (auto* jam = Sorting()) jam->IsOther = false;
}

void BinCollisionJam::on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) { Take(other); }

void BinCollisionJam::on_collision_enter_2d(const engine::Collision2D& collision) { Take(collision.other_collider); }

void ButtonBin::on_pointer_down() {
  auto* jam = Sorting();
  if (!jam) return;
  // The dish may be tipped only when every fruit has been sorted and something is left to throw
  // away.
  if (jam->DishHolds("fruit") || !jam->DishHolds("other")) {
    older_jam::SayAlone("qz-138");
    return;
  }
  if (!IsActive || !jam->Dish) return;
  // Blocks a second tip until Jam has brought the dish back and armed the button again.
  IsActive = false;
  const auto dish = jam->Dish->transform().ref_as<engine::Transform>();
  const auto source = KWO::RefTo(object().get_component<engine::AudioSource>());
  // The dish slides to the bin for one second before it turns, so the items fall out there. The
  // callback holds refs to the dish and sound and does not need the button.
  engine::tw::local_move(dish, {0.9F, 0.38F, 0}, 1).on_complete([dish, source] {
    if (!dish) return;
    engine::tw::rotate(dish, {0, 0, 314}, 1);
    if (source) source->play();
  });
}

// Unlike the bin's own contact handler, this destroys the object without telling Jam.
void ButtonBin::on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) { older_jam::DestroyObjectOf(other); }

void ButtonBin::on_collision_enter_2d(const engine::Collision2D& collision) {
  older_jam::DestroyObjectOf(collision.other_collider);
}

bankScript::State& bankScript::Statics() { return engine::Engine::current().module_state<State>(); }

// Makes this component reachable through the shared state.
void bankScript::awake() { Statics().Instance = ref_as<bankScript>(); }
