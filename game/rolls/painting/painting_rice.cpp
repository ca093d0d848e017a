/*
 * Paints from a followed object's position: AutoDraw starts a coroutine that presses once and then
 * drags at a fixed interval while isActive holds. Completion shows the whole picture, raises the
 * shared event and clears isActive, which ends that loop; Init prepares another round.
 */
#include "game/rolls/painting/painting_rice.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"

engine::Event<>& PaintingRice::OnFinished() { return engine::Engine::current().module_state<State>().OnFinished; }

void PaintingRice::AutoDraw(engine::Ref<engine::SceneObject> followed, int /*index*/) {
  engine::log_info("StartDraw");
  target = followed ? followed->transform().ref_as<engine::Transform>() : engine::Ref<engine::Transform>{};
  m_Draw = start_routine(engine::routine(DrawTexture()));
}

engine::Coroutine PaintingRice::DrawTexture() {
  isActive = true;
  if (target) PressStep(PaintedPosition());
  if (m_collider2D) m_collider2D->set_enabled(false);
  while (isActive) {
    co_yield engine::wait_seconds(kStepInterval);
    if (target) DragStep(PaintedPosition());
  }
}

void PaintingRice::StopAutoDraw() {
  engine::log_info("StopDraw");
  isActive = false;
  if (m_Draw.was_started()) stop_routine(m_Draw);
}

engine::Vector3 PaintingRice::PaintedPosition() const { return target->position(); }

void PaintingRice::OnCompleted() {
  Paint();
  OnFinished().raise();
  isActive = false;
}

void PaintingRice::on_pointer_up() {
  // Without this the next stroke would be joined to the last one by a band.
  mouseClickPositonPoint.reset();
  mousePreviousClickPositonPoint.reset();
}

void PaintingRice::Init() {
  // Stops an older ChekResult, which would otherwise run beside the new one below.
  stop_all_routines();
  mouseClickPositonPoint.reset();
  mousePreviousClickPositonPoint.reset();
  object().set_active(true);
  isActive = false;
  // Must be zero before the check restarts, or it would complete at once.
  currentResultPixels = 0;
  if (!HasCopy()) return;
  ResetCopy();
  start_routine(engine::routine(ChekResult()));
}
