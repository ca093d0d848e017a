/*
 * Moves the whole meat to the board and then sets the frying scene's knife going. A tap passes
 * through the pause and `isActive` checks into `StartSlicing`, which can also be called directly
 * and then skips both.
 */
#include "game/burrito/meat/meat_script.hpp"

#include "engine/core/scene_object.hpp"
#include "game/burrito/meat/cooking_meat_controller.hpp"
#include "game/burrito/meat/knife_script.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr int kOnBoardOrder = 10;

}  // namespace

void MeatScript::awake() {
  if (!spriteMeat) spriteMeat = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
}

void MeatScript::Hide() {
  engine::tw::scale(transform().ref_as<engine::Transform>(), 0.0F, time)
      .ease(engine::tw::Ease::InCubic)
      .link(ref_as<MeatScript>());
}

void MeatScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive) return;
  StartSlicing();
}

// The move is linked to this meat, so `this` outlives its callback.
void MeatScript::StartSlicing() {
  isActive = false;
  KWO::AudioController::PlaySound("MoveMeat", KWO::StreamGroup::FX);
  engine::tw::move(transform().ref_as<engine::Transform>(), m_SlicingPosition->position(), time)
      .link(ref_as<MeatScript>())
      .on_complete([this] {
        // The knife sets out only once the meat lies on the board. The meat's order of 10 stays
        // below the knife's, both at rest (14) and while cutting (18).
        _cookingMeatController->m_Knife->Action();
        if (spriteMeat) spriteMeat->sorting_order = kOnBoardOrder;
      });
}

}  // namespace Cooking
