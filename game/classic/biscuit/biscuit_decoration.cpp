/*
 * Plays an opening sound, waits for a tap on `pudra`, and then hands the dish over as the eating
 * state's `biscuit`. The `x` flag lets only the first such tap start the animation and the delayed
 * hand-over. Touches arrive only between on_enable and on_disable.
 */
#include "game/classic/biscuit/biscuit_decoration.hpp"

#include "engine/core/scene_object.hpp"
#include "game/classic/eating/dish_hand_over.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/scene_objects.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"

void BiscuitDecoration::start() {
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  // The sound may end after this script is gone, so the callback holds a ref and tests it first.
  KWO::AudioController::PlaySound("qz-107", KWO::StreamGroup::FX).OnComplete(KWO::Action([alive = ref()] {
    if (!alive) return;
    if (auto list = KWO::ListFingerObjects::inst()) list->StartObject(kFingerDelay);
  }));
}

void BiscuitDecoration::on_enable() { touches_.Subscribe(*this, &BiscuitDecoration::OnTouchStarted); }

void BiscuitDecoration::on_disable() { touches_.Unsubscribe(); }

void BiscuitDecoration::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!touch.picked || touch.picked.get() != pudra.get()) return;
  // The hint goes off before `x` is tested, so a repeated tap still hides it.
  if (auto list = KWO::ListFingerObjects::inst()) list->TurnOff();
  if (x) return;
  x = true;
  classic::PlayOn(pudra.get(), "pudra");
  classic::Later(*this, kToEating, [] { classic::HandOverDish(&EatingController::State::biscuit); });
}
