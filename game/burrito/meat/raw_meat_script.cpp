/*
 * Gives a raw piece its look, counts it and slides it into the pan on a tap. The pan place is
 * fetched at the tap, but the controller hears of the piece only when the slide ends.
 */
#include "game/burrito/meat/raw_meat_script.hpp"

#include "engine/core/engine.hpp"
#include "game/burrito/meat/cooking_meat_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace Cooking {

int& RawMeatScript::CountAllMeat() { return engine::Engine::current().module_state<State>().CountAllMeat; }

void RawMeatScript::start() {
  // A random sprite is given only when the renderer was taken here; a piece with its renderer
  // already set keeps its own sprite.
  if (TakeHiddenRenderer()) m_Renderer->sprite = CookingMeatController::Instance()->GetRandomSprite();
  ++CountAllMeat();
}

// The slide is linked to this piece, so its callback runs only while it lives.
void RawMeatScript::on_pointer_down() {
  if (!isActive) return;
  KWO::AudioController::PlaySound("MoveMeat", KWO::StreamGroup::FX);
  isActive = false;
  const engine::Ref<CookingMeatController> controller = CookingMeatController::Instance();
  engine::tw::move(transform().ref_as<engine::Transform>(), controller->GetRandomFryingPanPosition(), time)
      .link(ref_as<RawMeatScript>())
      .on_complete([controller] {
        controller->Add();
        OnStopTutorial().Invoke();
      });
}

}  // namespace Cooking
