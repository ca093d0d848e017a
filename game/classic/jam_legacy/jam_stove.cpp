/*
 * Runs a cooking scene as a chain of steps kept in the shared state. A touch goes through
 * OnTouchStarted to Step, which acts on the current Action; tween callbacks, fruit collisions and
 * stirring then move Action on. Each fruit carries a JamStoveCollision, which re-tags and
 * re-parents it as it lands and asks the stove whether the vessel above is now empty. Stirring
 * starts the colour change, and its end starts the clock that leads to the next scene. The flags
 * startPos, colanderStart, shakeEnding and colourChanged let their transitions happen once per
 * stove object.
 */
#include "game/classic/jam_legacy/jam_stove.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/log/log.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/point_effector_2d.hpp"
#include "engine/physics2d/polygon_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "game/classic/jam_legacy/jam.hpp"
#include "game/classic/jam_legacy/older_voice.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/camera/cam_size.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "tween/tw.hpp"

using CamProperties::CamSize;

namespace {

using engine::tw::Ease;

// The two heights are both the ends of the shake and the limits ShakeColander tests, so a finished
// move up is what allows the next move down.
constexpr float kShakeLow = -0.258F;
constexpr float kShakeHigh = 0.268F;

// An empty reference gives an empty transform reference, so callers can hand over scene fields
// without checking them first.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::SceneObject>& object) {
  return object ? object->transform().ref_as<engine::Transform>() : engine::Ref<engine::Transform>{};
}

void PlayState(const engine::Ref<engine::SceneObject>& object, const char* state) {
  if (!object) return;
  if (auto* animator = object->get_component<engine::Animator>()) animator->play(state);
}

// Looks at direct children only, unlike HoldsTagged, which searches the whole depth. Fruits
// qualify once their collision handler has parented them to the colander.
void SetVelocityOfTagged(const engine::SceneObject& parent, const char* tag, engine::Vector2 velocity) {
  for (auto* child : parent.transform().children()) {
    if (!child->object().compare_tag(tag)) continue;
    if (auto* body = child->object().get_component<engine::Body2D>()) body->set_velocity(velocity);
  }
}

}  // namespace

JamStove::State& JamStove::Statics() { return engine::Engine::current().module_state<State>(); }

// The names are indexed by the enum's value, so they must stay in the order of Actions: Valve is 1
// and gives "Valve". A new action needs its name at the same place.
const char* JamStove::StepName(Actions action) {
  static constexpr const char* kNames[] = {"Bank",  "Valve", "Colander", "ValveEnd", "ColanderInBowl", "Sugar",
                                           "WaterInBowl", "Water", "Fire", "Drag", "Timer", "None"};
  return kNames[static_cast<int>(action)];
}

// A run of the stove starts at its first step, also after an earlier run.
void JamStove::awake() {
  // The state belongs to the engine and not to this object, so what an earlier stove left in it
  // has to be reset here. The bool flags are members and start out false with each new stove.
  auto& statics = Statics();
  statics.Instance = ref_as<JamStove>();
  statics.Action = Actions::Bank;
  statics.countSugar = 0;
  statics.countWater = 0;
  if (auto* jar = engine::Engine::current().find_with_tag("bank")) {
    Bank = jar->ref();
    jar->transform().set_position({0.665F, -0.085F, -1});
  }
}

void JamStove::start() {
  older_jam::SayThen(*this, "qz-142", [] { older_jam::Say("qz-143"); });
  // Fruits add themselves 2 s after their own start, so a list emptied here still receives the
  // fruits that start along with the stove.
  Statics().FruitList.clear();
  if (auto* camera = engine::Camera::main_camera()) CamSize::CamStartProperties(*camera);
  CamSize::CamProperties(2, 2, CamProperties::Pos::X, 1);
}

void JamStove::on_enable() {
  using engine::gestures::Drag;
  using engine::gestures::Swipe;
  touch_starts_.Subscribe(*this, &JamStove::OnTouchStarted);
  // The delegates are kept as members because on_disable has to remove the same ones that were
  // added. Drags and swipes both end in OnStir and differ only in where the angle comes from.
  drag_handler_ = engine::Delegate<void(const Drag&)>::bind(
      life_token(), [this](const Drag& drag) { OnStir(drag.angle); }, this);
  swipe_handler_ = engine::Delegate<void(const Swipe&)>::bind(
      life_token(), [this](const Swipe& swipe) { OnStir(swipe.angle); }, this);
  auto& gestures = engine::gestures::recognizer();
  gestures.dragged.add(*drag_handler_);
  gestures.swiped.add(*swipe_handler_);
}

void JamStove::on_disable() {
  auto& gestures = engine::gestures::recognizer();
  touch_starts_.Unsubscribe();
  // The handlers are empty until the first on_enable, hence the checks before removal.
  if (drag_handler_) gestures.dragged.remove(*drag_handler_);
  if (swipe_handler_) gestures.swiped.remove(*swipe_handler_);
}

// Prefers the stove's own audio source; without one the clip goes through the older scenes' shared
// effects voice.
void JamStove::Play(const char* clip) {
  if (auto* source = object().get_component<engine::AudioSource>()) {
    KWO::AudioController::PlaySound(clip, *source, KWO::StreamGroup::FX);
  } else {
    older_jam::Say(clip);
  }
}

void JamStove::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!touch.picked) return;
  const auto& picked = *touch.picked;
  engine::log_info(std::string(StepName(Statics().Action)) + " " + picked.name());
  if (picked.compare_tag("bubble")) {
    const auto popped = touch.picked;
    // The bubble shrinks within 0.2 s but is destroyed with a delay of 1, which leaves time for
    // the shrinking and for the particles switched on below.
    engine::tw::scale(TransformOf(popped), 0, 0.2F);
    engine::Engine::current().destroy(*touch.picked, 1);
    if (auto* particles = picked.transform().find("Particle System")) particles->object().set_active(true);
  }
  Step(picked);
}

// Handles one tap for the current step. Action is held by reference, so writing to it changes the
// shared state at once; the tween callbacks run later and therefore go through Statics() and a
// checked reference to the stove.
void JamStove::Step(const engine::SceneObject& picked) {
  auto& action = Statics().Action;
  // Compares identity, not name or tag. An empty field never matches, so a step whose object is
  // unset ignores the tap.
  const auto is = [&picked](const engine::Ref<engine::SceneObject>& object) { return object.get() == &picked; };
  const auto self = ref_as<JamStove>();
  switch (action) {
    case Actions::Bank:
      if (!is(Bank)) return;
      // The jar first moves over 2 s and only then tips. Action stays at Bank: FruitBank moves it
      // on when the last fruit has left the jar.
      engine::tw::move(TransformOf(Bank), {2.3F, 0.611F, -1}, 2).ease(Ease::Linear).on_complete([self] {
        if (!self || !self->Bank) return;
        engine::tw::rotate(TransformOf(self->Bank), {0, 0, 245}, 1).ease(Ease::Linear);
        self->Play("Fruit_fall");
      });
      break;
    case Actions::Valve:
      if (!is(Valve)) return;
      // None falls into the default branch, so further taps do nothing during the 1 s turn of the
      // valve. The callback then opens the Colander step.
      action = Actions::None;
      engine::tw::rotate(TransformOf(Valve), {0, 0, 180}, 1).on_complete([self] {
        if (!self) return;
        self->Play("tap");
        older_jam::Say("qz-145");
        Statics().Action = Actions::Colander;
        if (self->Water) self->Water->set_active(true);
        engine::tw::move_x(TransformOf(self->Colander), 3.06F, 1);
      });
      break;
    case Actions::Colander:
      ShakeColander();
      break;
    case Actions::ValveEnd:
      if (!is(Valve)) return;
      Play("tap");
      engine::tw::rotate(TransformOf(Valve), {0, 0, 0}, 1).on_complete([self] {
        if (!self) return;
        if (self->Water) {
          // Looping is switched off on the particles and the sound instead of hiding the object,
          // so both can run out.
          if (auto* water = self->Water->get_component<engine::ParticleSystem>()) water->looping = false;
          if (auto* sound = self->Water->get_component<engine::AudioSource>()) sound->set_loop(false);
        }
        Statics().Action = Actions::ColanderInBowl;
        older_jam::Say("qz-147");
      });
      break;
    case Actions::ColanderInBowl:
      if (!is(Colander)) return;
      CamSize::CamProperties(-3.3F, 0.7F, 2.5F, 1, false, 0);
      // Two moves follow each other, 1 s and then 1.5 s, before the colander tips. Action stays
      // here until FruitBowl finds the colander empty.
      engine::tw::move(TransformOf(Colander), {0.75F, 1.48F, -1}, 1).on_complete([self] {
        if (!self) return;
        engine::tw::move(TransformOf(self->Colander), {-2.841F, 1.809F, -1}, 1.5F).ease(Ease::Linear).on_complete([self] {
          if (!self) return;
          if (self->ColanderHelp) {
            if (auto* help = self->ColanderHelp->get_component<engine::PolygonCollider2D>()) help->set_enabled(false);
          }
          if (self->ColanderUp) self->ColanderUp->set_active(false);
          // Set before the tipping starts, so that fruits landing from now on are counted into the
          // bowl and no longer into the colander.
          self->fruitColander = true;
          engine::tw::rotate(TransformOf(self->Colander), {0, 180, 350}, 1);
          self->Play("Fruit_fall");
        });
      });
      break;
    case Actions::Sugar:
      // This case and the two after it only start an animation or a line and leave Action as it
      // is.
      if (is(Sugar) && SugarSpoon) SugarSpoon->play("sugarinBowl");
      break;
    case Actions::WaterInBowl:
      if (is(Glass) || is(Jug)) {
        // The pour count picks the jug's animation: 0 plays the first, 1 the second, and a higher
        // count plays nothing.
        const int poured = Statics().countWater;
        if (poured == 0) PlayState(Jug, "waterinGlass");
        if (poured == 1) PlayState(Jug, "waterinGlass2");
      }
      break;
    case Actions::Water:
      if (is(Glass)) {
        PlayState(Glass, "waterbowl");
      } else if (is(Jug)) {
        older_jam::SayAlone("qz-152");
      }
      break;
    case Actions::Fire:
      if (!is(Bowl)) return;
      engine::tw::move_x(TransformOf(Bowl), -0.883F, 2);
      // Stirring is accepted at once, while the bowl is still on its 2 s move.
      action = Actions::Drag;
      break;
    default:
      break;
  }
}

// Any tap shakes: up with the fruits thrown up, down with them pushed down;
// 10 s after the first shake the colander goes back and the valve is next.
void JamStove::ShakeColander() {
  Play("plop");
  if (ColanderUp) ColanderUp->set_active(true);
  if (!Colander) return;
  const float y = Colander->transform().position().y;
  // Between the limits neither branch runs: at y = -0.258 a tap sends the colander up to 0.268
  // with the fruits at speed 5, while a tap at y = 0, in mid-move, only makes the sound.
  if (y <= kShakeLow) {
    engine::tw::move_y(TransformOf(Colander), kShakeHigh, 0.1F);
    SetVelocityOfTagged(*Colander, "fruitDurshlag", {0, 5});
  } else if (y >= kShakeHigh) {
    engine::tw::move_y(TransformOf(Colander), kShakeLow, 0.1F);
    SetVelocityOfTagged(*Colander, "fruitDurshlag", {0, -2});
  }
  // Every tap that gets here schedules this call, but shakeEnding lets only the first one act.
  // Later taps therefore don't extend the 10 s.
  classic::Later(*this, 10, [this] {
    if (shakeEnding) return;
    shakeEnding = true;
    older_jam::Say("qz-146");
    engine::tw::move_x(TransformOf(Colander), 2.426F, 1);
    engine::tw::move_y(TransformOf(Colander), kShakeLow, 0.1F);
    Statics().Action = Actions::ValveEnd;
  });
}

// Called after each fruit that lands in the colander. With three fruits in the jar the first two
// calls still find one tagged "fruit" and return; the third finds none and sends the jar back.
// Action changes only when the 2 s move ends.
void JamStove::FruitBank() {
  if (startPos || !Bank || older_jam::HoldsTagged(Bank->transform(), "fruit")) return;
  startPos = true;
  const auto self = ref_as<JamStove>();
  engine::tw::rotate(TransformOf(Bank), {0, 0, 0}, 1);
  engine::tw::move(TransformOf(Bank), {0.665F, -0.085F, 0}, 2).on_complete([self] {
    if (!self) return;
    Statics().Action = Actions::Valve;
    older_jam::Say("qz-144");
  });
}

// The same check for the second transfer: it waits until nothing below the colander is tagged
// "fruitDurshlag", then moves the colander away and opens the Sugar step after 2 s.
void JamStove::FruitBowl() {
  if (colanderStart || !Colander || older_jam::HoldsTagged(Colander->transform(), "fruitDurshlag")) return;
  colanderStart = true;
  const auto self = ref_as<JamStove>();
  engine::tw::rotate(TransformOf(Colander), {0, 180.0003F, -81.8124F}, 1).ease(Ease::Linear);
  engine::tw::move(TransformOf(Colander), {2.583F, -0.258F, -1}, 2).ease(Ease::Linear).on_complete([self] {
    if (!self) return;
    Statics().Action = Actions::Sugar;
    older_jam::Say("qz-148");
  });
}

// Stirring counts only in the Drag step, so once the timer step begins further drags are ignored.
// An angle of zero means no movement and rests the spoon.
void JamStove::OnStir(float angle) {
  if (Statics().Action != Actions::Drag) return;
  if (angle == 0) {
    StopSpoon();
    return;
  }
  if (Spoon) {
    if (auto* animator = Spoon->get_component<engine::Animator>()) {
      animator->play("dragspoon");
      animator->speed = 1;
    }
    if (auto* effector = Spoon->get_component<engine::PointEffector2D>()) effector->force_magnitude = -20;
  }
  ChangeColour();
  // Drag events keep coming during one stir; IsBubble keeps each of them from starting another
  // bubble routine.
  if (!IsBubble && bubble) {
    IsBubble = true;
    start_routine(engine::routine(Bubbles()));
  }
}

// Speed 0 freezes the animation at its current frame, and OnStir sets it back to 1. The force goes
// to zero too, so a resting spoon doesn't move the fruits.
void JamStove::StopSpoon() {
  if (!Spoon) return;
  if (auto* animator = Spoon->get_component<engine::Animator>()) animator->speed = 0;
  if (auto* effector = Spoon->get_component<engine::PointEffector2D>()) effector->force_magnitude = 0;
}

// The first stir starts the whole change and later calls return at once, so the 10 s run on even
// if the player stops stirring.
void JamStove::ChangeColour() {
  if (colourChanged) return;
  colourChanged = true;
  for (const auto& fruit : Statics().FruitList) {
    // A listed fruit may have been destroyed since it was added. The fade's callback checks again
    // for the same reason.
    if (!fruit) continue;
    if (auto* sprite = fruit->get_component<engine::SpriteRenderer>()) {
      const auto target = fruit;
      engine::tw::fade(sprite->ref_as<engine::SpriteRenderer>(), 0, 10).on_complete([target] {
        if (target) engine::Engine::current().destroy(*target);
      });
    }
  }
  Statics().FruitList.clear();
  auto* water = WaterSizeBowl ? WaterSizeBowl->get_component<engine::SpriteRenderer>() : nullptr;
  const auto self = ref_as<JamStove>();
  const auto done = [self] {
    if (!self) return;
    Statics().Action = Actions::Timer;
    self->start_routine(engine::routine(self->RunTimer()));
  };
  if (water) {
    engine::tw::color(water->ref_as<engine::SpriteRenderer>(), {231 / 255.0F, 119 / 255.0F, 200 / 255.0F, 1}, 10)
        .on_complete(done);
  } else {
    // Without a sprite to tint, a plain wait of the same 10 s keeps the scene going to the clock.
    classic::Later(*this, 10, done);
  }
}

engine::Coroutine JamStove::Bubbles() {
  auto& random = engine::Engine::current().random();
  while (IsBubble) {
    for (int i = 0; i < 2 && IsBubble; ++i) {
      // IsBubble is tested again after the wait, because the pointer may have been lifted during
      // those up to 2.1 s.
      co_yield engine::wait_seconds(random.range(0.0F, 2.1F));
      if (IsBubble && bubble) engine::instantiate(bubble, {random.range(-1.483F, -0.288F), 0, 0}, engine::Quaternion::identity());
    }
  }
}

void JamStove::update() {
  // With several fingers down, lifting one doesn't end the stir; the last one has to go up.
  // Clearing IsBubble also lets the bubble routine run out.
  if (classic::PointerWentUp() && !classic::PointerHeld()) {
    StopSpoon();
    IsBubble = false;
  }
}

engine::Coroutine JamStove::RunTimer() {
  Jam::CameraBack();
  co_yield engine::wait_seconds(1);
  co_yield engine::tw::wait_for_completion(engine::tw::scale(TransformOf(TimerHour), 1.75F, 2));
  Play("Clock");
  using engine::tw::RotateMode;
  // Beyond360 allows whole turns: -17280 degrees are 48 turns and -720 are 2. The hour hand's -60
  // is a sixth of a turn, two hour marks, which agrees with the minute hand. All three take 5 s,
  // so waiting for the hour hand covers them all.
  engine::tw::rotate(TransformOf(Secund), {0, 0, -17280}, 5, RotateMode::Beyond360).ease(Ease::Linear);
  engine::tw::rotate(TransformOf(Minutes), {0, 0, -720}, 5, RotateMode::Beyond360).ease(Ease::Linear);
  co_yield engine::tw::wait_for_completion(engine::tw::rotate(TransformOf(Hour), {0, 0, -60}, 5));
  co_yield engine::wait_seconds(3);
  engine::log_info("next scene");
  older_jam::SayThen(*this, "qz-155", [] { KWO::SceneLoader::SwitchToScene(KWO::Scenes::NewJamInBank); });
}

void JamStoveCollision::start() {
  const auto self = object().ref();
  classic::Later(*this, 2, [self] {
    if (self) JamStove::Statics().FruitList.push_back(self);
  });
}

void JamStoveCollision::on_collision_enter_2d(const engine::Collision2D& collision) {
  auto& engine = engine::Engine::current();
  auto* stove = JamStove::Statics().Instance.get();
  if (!stove || !engine.scenes().is_loaded(JamStove::kSceneName) || !collision.other_object) return;
  const auto& other = *collision.other_object;
  if (!stove->fruitColander) {
    // Touching a fruit that already lies in the colander counts as well, so fruits that pile up
    // and never reach the colander itself are still taken over.
    if (other.name() != "дуршлаг1" && !other.compare_tag("fruitDurshlag")) return;
    // The new tag and parent must be set before FruitBank looks into the jar; otherwise the last
    // fruit would still count as being in it and the jar would never go back.
    object().set_tag("fruitDurshlag");
    if (auto* colander = engine.find("дуршлаг1")) transform().set_parent(&colander->transform());
    stove->FruitBank();
  } else {
    if (!other.compare_tag("fruitBowl") && other.name() != "bowl") return;
    object().set_tag("fruitBowl");
    if (auto* bowl = engine.find("bowl")) transform().set_parent(&bowl->transform());
    stove->FruitBowl();
  }
}
