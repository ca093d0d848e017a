/*
 * Turns pointer events on a panel piece into a press, a drag and a drop. on_pointer_down needs
 * isActive, which the panel sets once it has slid in, and raises isDown; drag and release act only
 * while isDown holds. Release lets DragonScript::ChekPosition decide: a hit switches the piece
 * off, a miss tweens it back to the rest values awake saved, and Returned then frees it for the
 * next press.
 */
#include "game/rolls/dragon/element_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/rolls/data/pointer_world.hpp"
#include "game/rolls/dragon/dragon_script.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

namespace Dragon {

namespace {

engine::Ref<engine::Transform> Own(engine::Transform& transform) { return transform.ref_as<engine::Transform>(); }

}  // namespace

engine::Event<>& ElementScript::OnStopTutorial() { return engine::Engine::current().module_state<State>().OnStopTutorial; }

void ElementScript::awake() {
  if (!m_SpriteRenderer) m_SpriteRenderer = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
  startLocalPosition = transform().local_position();
  m_StartLocalScale = transform().local_scale();
  m_StartSortingOrder = m_SpriteRenderer->sorting_order;
}

void ElementScript::KillTweens() { engine::tw::kill_target(Own(transform())); }

void ElementScript::on_pointer_down() {
  // isDown stays set during the flight back too, so a piece cannot be caught again before Returned
  // has run.
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  isDown = true;
  KillTweens();
  DragonScript& scene = *DragonScript::Instance();
  scene.Scene(engine::tw::scale(Own(transform()), multiplier, kGrowTime));
  m_SpriteRenderer->set_shared_material(scene.m_SpriteDefault);
  OnStopTutorial().raise();
  m_SpriteRenderer->sorting_order = kHeldOrder;
}

void ElementScript::on_pointer_drag() {
  if (KWO::PauseManager::pauseState() || !isDown) return;
  position = Rolls::PointerWorld() + kHeldOffset;
  transform().set_position(position);
  DragonScript::Instance()->ActivetingDragonElements(ID, true);
}

void ElementScript::on_pointer_up() {
  // Pause is not tested here, unlike in press and drag, so a piece held when the pause begins can
  // still be let go.
  if (!isActive || !isDown) return;
  DragonScript& scene = *DragonScript::Instance();
  if (scene.ChekPosition(ID, transform().position())) {
    object().set_active(false);
    return;
  }
  scene.ActivetingDragonElements(ID, false);
  KillTweens();
  isReturning = true;
  scene.Scene(engine::tw::scale(Own(transform()), m_StartLocalScale, time));
  scene.Scene(engine::tw::local_move(Own(transform()), startLocalPosition, time)).on_complete(
      [self = ref_as<ElementScript>()] {
        if (self) self->Returned();
      });
}

void ElementScript::Returned() {
  isReturning = false;
  isDown = false;
  m_SpriteRenderer->set_shared_material(DragonScript::Instance()->m_Splatter);
  m_SpriteRenderer->sorting_order = m_StartSortingOrder;
}

// A return cut short by the shift still ends as a return, or the piece would
// stay held and could never be pressed again.
void ElementScript::Change() {
  if (isReturning) {
    Returned();
    transform().set_local_scale(m_StartLocalScale);
  }
  KillTweens();
  // The rest position moves first, so a later miss flies to the new place: x 13 becomes 6.5, and
  // with time 0.5 the move takes 0.3 s.
  startLocalPosition.x -= kShiftWidth;
  const float shift = time - kShiftShorter;
  if (shift <= 0) {
    transform().set_local_position(startLocalPosition);
    return;
  }
  DragonScript::Instance()->Scene(engine::tw::local_move(Own(transform()), startLocalPosition, shift));
}

}  // namespace Dragon
