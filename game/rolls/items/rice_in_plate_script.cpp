/*
 * Turns one tap into three overlapping scoops of rice. on_pointer_down starts ScoopRoutine, which
 * calls Scoop three times; each scoop flies to its place on its own tween and ends in Landed,
 * which changes its look. The landing of the last scoop hands over to the next step. start records
 * the positions and sorting orders that Init later puts back, so it has to run first.
 */
#include "game/rolls/items/rice_in_plate_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "skeleton/skeleton.hpp"
#include "tween/tw.hpp"

void RiceInPlateScript::start() {
  m_StartPositionRice1 = m_Rice1->transform().position();
  m_StartPositionRice2 = m_Rice2->transform().position();
  m_StartPositionRice3 = m_Rice3->transform().position();
  m_Rice1SortingOrder = m_Rice1->sorting_order;
  m_Rice2SortingOrder = m_Rice2->sorting_order;
  m_Rice3SortingOrder = m_Rice3->sorting_order;
}

void RiceInPlateScript::Activate() {
  isActive = true;
  if (!Rolls::IsTutorial()) return;
  const engine::Vector3 at = transform().position();
  const Tutorial::TutorialItem tap = Rolls::HintStep(Tutorial::FingerAnimations::Tap, at);
  Rolls::PlayHint({tap, tap, tap});
}

void RiceInPlateScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  // Closing the step and setting isDown together make the tap count once; Init clears isDown and
  // Activate opens the step again.
  isActive = false;
  isDown = true;
  Rolls::StopHint();
  start_routine(engine::routine(ScoopRoutine()));
}

// The scoops leave at about 0, 0.5 and 1 second. As each flight takes 1 second, the next one sets
// off while the last is still halfway.
engine::Coroutine RiceInPlateScript::ScoopRoutine() {
  Scoop(0);
  co_yield engine::wait_seconds(kScoopGap);
  Scoop(1);
  co_yield engine::wait_seconds(kScoopGap);
  Scoop(2);
}

// The index picks both the rice and its place: 0 goes to the top, 1 to the centre and 2 to the
// bottom.
void RiceInPlateScript::Scoop(int scoop) {
  const engine::Ref<engine::skeleton::SkeletonAnimation> rice = Scoops().at(static_cast<std::size_t>(scoop));
  const std::array<engine::Ref<engine::Transform>, 3> places{m_MovePositionTop, m_MovePositionCenter, m_MovePositionBottom};
  // Prepares the skeleton before its state and slots are used below.
  rice->initialize();
  rice->state()->set_animation(0, "Take", false);
  rice->state()->time_scale = kTimeScale;
  // Gives orders 7, 8 and 9, so a later scoop is drawn over an earlier one where they overlap.
  rice->sorting_order = kFirstOrder + scoop;
  for (engine::skeleton::Slot& slot : rice->skeleton()->slots()) slot.color = brown;
  Rolls::MoveTagged(rice->transform().ref_as<engine::Transform>(), places.at(static_cast<std::size_t>(scoop))->position(),
                    kScoopMove)
      .on_complete([self = ref_as<RiceInPlateScript>(), scoop] {
        if (self) self->Landed(scoop);
      });
}

void RiceInPlateScript::Landed(int scoop) {
  engine::Material& look = Scoops().at(static_cast<std::size_t>(scoop))->material();
  // Has to be read before the two setters below, or the splatter look would be saved as the
  // original. Each landing overwrites the same record.
  m_StartShader = {.shader = look.shader(), .mask = look.mask_override()};
  look.set_shader(m_Splatter->shader());
  look.set_mask_override(m_Splatter->mask_override());
  KWO::AudioController::PlaySound("fx-5");
  // Scoops 0 and 1 end here. Scoop 2 leaves last with the same flight time, so the step closes
  // only on its landing.
  if (scoop < 2) return;
  m_RiceInPlateCollider->set_enabled(false);
  RolesController::Instance()->KitchenVanOnNori();
}

void RiceInPlateScript::Hide() {
  for (const auto& rice : Scoops()) rice->object().set_active(false);
}

void RiceInPlateScript::Init() {
  const std::array<engine::Vector3, 3> starts{m_StartPositionRice1, m_StartPositionRice2, m_StartPositionRice3};
  const std::array<int, 3> orders{m_Rice1SortingOrder, m_Rice2SortingOrder, m_Rice3SortingOrder};
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const engine::Ref<engine::skeleton::SkeletonAnimation> rice = Scoops().at(i);
    rice->object().set_active(true);
    rice->initialize();
    // Clears "Take" from track 0, so the rice does not stay in the pose that the scoop ended with.
    rice->state()->set_empty_animation(0, 0);
    rice->transform().set_position(starts.at(i));
    // One saved look is written to all three, which relies on them having started with the same
    // shader and mask.
    rice->material().set_shader(m_StartShader.shader);
    rice->material().set_mask_override(m_StartShader.mask);
    rice->sorting_order = orders.at(i);
  }
  isActive = false;
  isDown = false;
}
