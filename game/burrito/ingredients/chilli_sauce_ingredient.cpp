/*
 * Runs the chilli step as a chain of timed tweens, where the completion of one stage starts the
 * next: cap off, bottle over the tortilla, pour, return, then the hub's beans part. Progress 2 is
 * stored at the tap, before any of the animation has run. A resume takes the short way through
 * ActiveChiliSouce, which only scales the sauce and leaves bottle, cap and hub alone.
 */
#include "game/burrito/ingredients/chilli_sauce_ingredient.hpp"

#include <utility>

#include "engine/render/sprite_renderer.hpp"
#include "game/burrito/ingredients/shared_callback.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr float kSauceScale = 1.2F;
constexpr float kPourTime = 1.75F;
constexpr float kSauceShownAfter = 1;
constexpr float kTurnTime = 1;
constexpr float kMoveTime = 1;
constexpr float kLeanAngle = 125;

engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::SceneObject>& object) {
  return object->transform().ref_as<engine::Transform>();
}

}  // namespace

// All tweens are linked to this component, so `this` outlives their callbacks.
void ChilliSauceIngredient::Execute() {
  // Cleared before anything else, so another tap during the 7 s animation cannot start a second
  // chain.
  executable = false;
  KWO::AudioController::PlaySound("OpeningPlug", KWO::StreamGroup::FX);
  StoreProgress(2);
  if (fingerController) fingerController->HideFinger();
  const engine::Ref<engine::Transform> capTransform = TransformOf(cap);
  const engine::Vector3 from = capTransform->position();
  engine::tw::sequence()
      .append(engine::tw::move_y(capTransform, from.y + 0.45F, 0.75F))
      .append(engine::tw::move(capTransform, {from.x + 0.5F, from.y, 0}, 0.25F))
      .append(engine::tw::move(capTransform, capOffPosition->position(), 0.25F))
      .link(ref_as<ChilliSauceIngredient>())
      .on_complete([this] { TakePosition(); });
}

void ChilliSauceIngredient::TakePosition() {
  KWO::AudioController::PlaySound("ClosePlug", KWO::StreamGroup::FX);
  // Reparented before the bottle moves, so from here the cap follows capOffPosition instead of its
  // former parent.
  cap->transform().set_parent(capOffPosition.get(), true);
  const engine::Ref<engine::Transform> bottle = transform().ref_as<engine::Transform>();
  engine::tw::sequence()
      .append_interval(0.25F)
      .append(engine::tw::move(bottle, bottleTortPos->position(), kMoveTime))
      .append(engine::tw::rotate(bottle, {0, 0, kLeanAngle}, kTurnTime))
      .link(ref_as<ChilliSauceIngredient>())
      .on_complete([this] { Pour(); });
}

void ChilliSauceIngredient::Pour() {
  // Return stops this sound by name, so both strings must stay the same.
  KWO::AudioController::PlaySound("PouringSauce", KWO::StreamGroup::FX, 1, true);
  if (sauceEffect) sauceEffect->play();
  engine::tw::scale(TransformOf(sauce), kSauceScale, kPourTime).link(ref_as<ChilliSauceIngredient>());
  // Fires while the sauce is still growing, 1 s into the 1.75 s scale; from then on the masks cut
  // the sprite.
  engine::tw::delayed_call(kSauceShownAfter, [this] {
    if (auto* sprite = sauce->get_component<engine::SpriteRenderer>()) {
      sprite->mask_interaction = engine::MaskInteraction::VisibleOutsideMask;
    }
  }).link(ref_as<ChilliSauceIngredient>());
  // Shares kPourTime with the scale above, so the bottle leaves just as the sauce reaches 1.2.
  engine::tw::delayed_call(kPourTime, [this] { Return(); }).link(ref_as<ChilliSauceIngredient>());
}

void ChilliSauceIngredient::Return() {
  KWO::Audio::AudioControllerBase::StopSound("PouringSauce");
  if (sauceEffect) sauceEffect->stop();
  const engine::Ref<engine::Transform> bottle = transform().ref_as<engine::Transform>();
  // Straightens first and moves second, the reverse of TakePosition; the goal is the position
  // recorded in start().
  engine::tw::sequence()
      .append(engine::tw::rotate(bottle, {0, 0, 0}, kTurnTime))
      .append(engine::tw::move(bottle, defaultPosition, kMoveTime))
      .link(ref_as<ChilliSauceIngredient>())
      .on_complete([] {
        if (const engine::Ref<CookingController> hub = CookingController::Instance()) hub->BeansPart();
      });
}

void ChilliSauceIngredient::ActiveChiliSouce(Callback callback) {
  engine::tw::scale(TransformOf(sauce), kSauceScale, 0.1F)
      .link(ref_as<ChilliSauceIngredient>())
      .on_complete(Deferred(std::move(callback)));
  executable = false;
}

}  // namespace Cooking
