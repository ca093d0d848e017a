/*
 * Moves the knife between three poses by starting a position tween and a rotation tween per
 * change. start() stores the instance in the engine's module state, where inst() finds it, so a
 * later start replaces an earlier one.
 */
#include "game/classic/kitchen_tools/knife_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "game/classic/kit/later.hpp"
#include "tween/tw.hpp"

engine::Ref<KnifeController> KnifeController::inst() {
  return engine::Engine::current().module_state<State>().inst;
}

void KnifeController::start() { engine::Engine::current().module_state<State>().inst = ref_as<KnifeController>(); }

void KnifeController::ChangeState(KnifeState state) {
  switch (state) {
    case KnifeState::Idle:
      MoveToTransform(BasePosition, kGlide);
      break;
    case KnifeState::ReadyToSlice:
      MoveToTransform(ReadyToSlicePosition, kGlide);
      break;
    case KnifeState::Sliced:
      MoveToTransform(EndSlicePosition, kGlide);
      // The cut takes kGlide and the return waits kBackToReady, both 0.5, so the way back starts
      // about when the cut ends.
      classic::Later(*this, kBackToReady, [this] { ChangeState(KnifeState::ReadyToSlice); });
      break;
  }
}

void KnifeController::MoveToTransform(const engine::Ref<engine::Transform>& target, float time) {
  if (!target) return;
  const auto knife = transform().ref_as<engine::Transform>();
  engine::tw::move(knife, target->position(), time);
  engine::tw::rotate(knife, target->euler_angles(), time);
}
