/*
 * Runs a timed shimmer on the utensil between the scene's start and stop events. OnStarted reaches
 * both Timer, which gives a first shimmer after 0.5 s, and StartTimer, which sets up the repeats.
 * OnStoped ends the running tween and the repeats together.
 */
#include "game/classic/ekler/pulsation_controler.hpp"

#include "engine/core/transform.hpp"
#include "game/classic/ekler/ekler.hpp"
#include "game/classic/kit/later.hpp"
#include "tween/tw.hpp"

namespace {

using Handler = engine::Event<>::Handler;

}  // namespace

void PulsationControler::on_enable() {
  auto& statics = Ekler::Statics();
  statics.OnStarted.add(Handler::member(this, &PulsationControler::Timer, life_token()));
  statics.OnStarted.add(Handler::member(this, &PulsationControler::StartTimer, life_token()));
  statics.OnStoped.add(Handler::member(this, &PulsationControler::StopTimer, life_token()));
}

void PulsationControler::on_disable() {
  auto& statics = Ekler::Statics();
  // Each removal mirrors an add in on_enable, so a component that is enabled again does not answer
  // one event twice.
  statics.OnStarted.remove(Handler::member(this, &PulsationControler::Timer, life_token()));
  statics.OnStarted.remove(Handler::member(this, &PulsationControler::StartTimer, life_token()));
  statics.OnStoped.remove(Handler::member(this, &PulsationControler::StopTimer, life_token()));
}

void PulsationControler::Timer() {
  classic::Later(*this, kBeforeShimmer, [this] {
    SetMaterial(glassMaterial);
    // Two loops of 1.2 s end 2.9 s after the call, well inside the 5 s repeat, so one shimmer is
    // over before the next begins.
    tween = engine::tw::punch_scale(transform().ref_as<engine::Transform>(), {kPunch, kPunch, kPunch}, kShimmer,
                                    kVibrato, 1)
                .ease(engine::tw::Ease::Linear)
                .loops(2)
                .on_complete([alive = ref_as<PulsationControler>()] {
                  // The reference is tested because the tween can finish after the component is
                  // gone.
                  if (alive) alive->SetMaterial(alive->defaultMaterial);
                });
  });
}

void PulsationControler::StartTimer() {
  // Without this check a second start would stack another repeating call.
  if (isTimer) return;
  isTimer = true;
  invoke_repeating("Timer", kRepeat, kRepeat);
}

void PulsationControler::StopTimer() {
  tween.kill();
  SetMaterial(defaultMaterial);
  isTimer = false;
  cancel_invoke("Timer");
}

void PulsationControler::SetMaterial(const std::shared_ptr<engine::Material>& material) const {
  if (utensilSprite && material) utensilSprite->set_shared_material(material);
}
