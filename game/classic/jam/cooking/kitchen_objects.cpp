/*
 * Gives each kitchen prop its animation, sound and physics, and often hands the caller a tween or
 * a clip length to wait on. Clip lengths are read once in awake, and a missing animator yields 0,
 * so the caller's wait is empty. Water passes from jug to glass by event: Jug::awake publishes the
 * jug in module state, Glass::on_enable subscribes to it, and Jug::PlayWaterSound raises
 * OnPourWater, which fills the glass.
 */
#include "game/classic/jam/cooking/kitchen_objects.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/utils/utils.hpp"
#include "tween/tw.hpp"

namespace JamRecipe::Cooking {

namespace {

using KWO::AudioController;
using KWO::StreamGroup;

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->set_active(shown);
}

float ClipLength(const engine::Ref<engine::Animator>& animator, const std::string& clip) {
  return animator ? KWO::Utils::GetClipLength(*animator, clip) : 0;
}

void PlayState(const engine::Ref<engine::Animator>& animator, const std::string& state) {
  if (animator) animator->play(state);
}

engine::Ref<engine::Transform> TransformOf(engine::Component& component) {
  return component.transform().ref_as<engine::Transform>();
}

}  // namespace

void Colander::awake() {
  TapTarget::awake();
  rb2d = KWO::RefTo(object().get_component<engine::Body2D>());
}

void Colander::OpenCover() {
  Show(cover, false);
  Show(bottomLow, true);
  Show(bottomHigh, false);
}

void Colander::CloseCover() { Show(cover, true); }

void Colander::ThrowColander() {
  AudioController::PlaySound("plop", StreamGroup::FX);
  const float y = transform().position().y;
  float target = 0;
  // Flips between the two heights: a y of -0.3 goes to kHigh, 0.3 goes to kLow. At 0.1 the
  // colander is between them, and a move already running is left to finish.
  if (y <= -0.25F) {
    target = kHigh;
  } else if (y >= 0.26F) {
    target = kLow;
  } else {
    return;
  }
  // Ends the earlier tween first, so that two moves do not pull on the same body.
  engine::tw::kill_target(rb2d);
  engine::tw::body_move_y(rb2d, target, 0.1F).ease(engine::tw::Ease::Linear);
}

// Takes about 6 seconds (1 + 1.5 + 0.5 + 2 + 1) plus one frame for each fruit. The vector comes by
// value, so the routine holds its own list across the waits.
engine::Coroutine Colander::DropToSaucepan(std::vector<engine::Ref<Sorting::Fruit>> fruits,
                                           engine::Ref<engine::Transform> saucepan) {
  using engine::tw::Ease;
  const auto self = TransformOf(*this);
  co_yield engine::tw::wait_for_completion(engine::tw::move(self, {0.75F, 1.48F, 0}, 1).ease(Ease::Linear));
  co_yield engine::tw::wait_for_completion(engine::tw::move(self, {-2.841F, 1.809F, 0}, 1.5F).ease(Ease::Linear));
  OpenCover();
  engine::tw::rotate(self, {0, 180, -10}, 1);
  co_yield engine::wait_seconds(0.5);
  AudioController::PlaySound("Fruit_fall", StreamGroup::FX);
  for (const auto& fruit : fruits) {
    if (!fruit || !saucepan) continue;
    // Makes the fruit a child of the saucepan, so it goes along when MoveToFire shifts the pan.
    fruit->transform().set_parent(saucepan.get());
    co_yield engine::next_frame();
  }
  co_yield engine::wait_seconds(2);
  Show(bottomLow, false);
  co_yield engine::tw::wait_for_completion(engine::tw::rotate(self, {0, 180, -82}, 1).ease(Ease::Linear));
  // Not awaited: the routine ends here and the sugar step opens while the colander moves away.
  engine::tw::move(self, {2.583F, -0.258F, -1}, 2).ease(Ease::Linear);
}

engine::tw::Tween Valve::Open() {
  isValveOpen = true;
  AudioController::PlaySound("tap", StreamGroup::FX);
  if (water) water->play();
  // Close stops this sound by the same name and group, so both calls must change together.
  AudioController::PlaySound("water3", StreamGroup::FX, 1, true);
  return engine::tw::rotate(coldValve, {0, 0, 180}, 1);
}

engine::tw::Tween Valve::Close() {
  isValveOpen = false;
  AudioController::PlaySound("tap", StreamGroup::FX);
  if (water) water->stop();
  AudioController::StopSound("water3", StreamGroup::FX);
  return engine::tw::rotate(coldValve, {0, 0, 0}, 1);
}

void Sugar::awake() {
  TapTarget::awake();
  sugarInBowlDelay = ClipLength(animator, sugarInBowl);
}

float Sugar::AddSugar() {
  PlayState(animator, sugarInBowl);
  return sugarInBowlDelay;
}

Jug::State& Jug::Statics() { return engine::Engine::current().module_state<State>(); }

void Jug::awake() {
  TapTarget::awake();
  Statics().instance = ref_as<Jug>();
  animator = KWO::RefTo(object().get_component<engine::Animator>());
  waterPour = ClipLength(animator, waterinGlass);
  waterPour2 = ClipLength(animator, waterinGlass2);
}

// Steps waterCounter down as the clip starts, 2 to 1 to 0; at 0 nothing plays and the returned
// wait is 0.
float Jug::PourWater() {
  switch (waterCounter) {
    case 2:
      PlayState(animator, waterinGlass);
      waterCounter = 1;
      return waterPour;
    case 1:
      PlayState(animator, waterinGlass2);
      waterCounter = 0;
      return waterPour2;
    default:
      return 0;
  }
}

void Jug::PlayWaterSound() {
  AudioController::PlaySound("water", StreamGroup::FX);
  OnPourWater.raise();
}

void Glass::awake() {
  TapTarget::awake();
  animator = KWO::RefTo(object().get_component<engine::Animator>());
  waterDelay = ClipLength(animator, waterbowl);
}

void Glass::on_enable() {
  // Needs the jug to be awake already; with no instance published the glass does not subscribe.
  // The reference is kept so on_disable removes the handler from the same jug.
  subscribed_to_ = Jug::Statics().instance;
  if (!subscribed_to_) return;
  pour_handler_ = engine::Delegate<void()>::member(this, &Glass::AddWater, life_token());
  subscribed_to_->OnPourWater.add(*pour_handler_);
}

void Glass::on_disable() {
  if (subscribed_to_ && pour_handler_) subscribed_to_->OnPourWater.remove(*pour_handler_);
}

void Glass::AddWater() {
  PlayState(animator, "watersize");
  isGlassFull = true;
}

float Glass::PourWater() {
  PlayState(animator, waterbowl);
  // Lets the next jug tap pour again instead of bringing the full-glass line.
  isGlassFull = false;
  return waterDelay;
}

void Glass::PlayWaterSound() { AudioController::PlaySound("water2", StreamGroup::FX); }

void Saucepan::awake() {
  TapTarget::awake();
  if (water) sr = KWO::RefTo(water->object().get_component<engine::SpriteRenderer>());
  if (spoon) pointEffector2D = KWO::RefTo(spoon->object().get_component<engine::PointEffector2D>());
}

void Saucepan::AddWater() { PlayState(water, "waterBowlSize"); }

engine::tw::Tween Saucepan::MoveToFire() {
  // Set as the move starts, so that a later tap cannot start MakeJam again.
  onFire = true;
  return engine::tw::move_x(TransformOf(*this), -0.883F, 2);
}

void Saucepan::StartSpoonStir() {
  PlayState(spoon, "dragspoon");
  // Holds the clip still until SpoonStir sets the speed to 1.
  if (spoon) spoon->speed = 0;
  if (bubblePop) bubblePop->play();
  if (bubbles) {
    bubbles->object().set_active(true);
    bubbles->isActive = true;
  }
  if (sr) engine::tw::color(sr, engine::Color{231 / 255.0F, 119 / 255.0F, 200 / 255.0F, 1}, 10);
}

void Saucepan::SpoonStir(bool stir) {
  if (spoon) spoon->speed = stir ? 1 : 0;
  if (pointEffector2D) pointEffector2D->force_magnitude = stir ? kStirForce : 0;
}

engine::Coroutine Timer::StartTimer() {
  using engine::tw::Ease;
  using engine::tw::RotateMode;
  co_yield engine::tw::wait_for_completion(engine::tw::scale(TransformOf(*this), 1.75F, 2));
  AudioController::PlaySound("Clock", StreamGroup::FX);
  // The arrows make 48 full turns, 2 full turns and 60 degrees, which is two hours on a dial.
  // Linear ease keeps them in step, and as all three take 5 seconds, the one wait on hourArrow
  // covers them.
  engine::tw::rotate(secondArrow, {0, 0, -17280}, 5, RotateMode::Beyond360).ease(Ease::Linear);
  engine::tw::rotate(minutesArrow, {0, 0, -720}, 5, RotateMode::Beyond360).ease(Ease::Linear);
  co_yield engine::tw::wait_for_completion(engine::tw::rotate(hourArrow, {0, 0, -60}, 5).ease(Ease::Linear));
}

}  // namespace JamRecipe::Cooking
