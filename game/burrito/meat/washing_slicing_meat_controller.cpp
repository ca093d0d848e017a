/*
 * Opens the washing scene with two voice lines, arms the meat after the second and gives the cut
 * pieces their places. Pieces reach it through `Instance`, so it must have started before one is
 * tapped; they ask for a target when tapped and call `Add` on landing.
 */
#include "game/burrito/meat/washing_slicing_meat_controller.hpp"

#include "engine/core/engine.hpp"
#include "game/burrito/meat/knife_script.hpp"
#include "game/burrito/meat/meat_part.hpp"
#include "game/burrito/meat/meat_script.hpp"
#include "game/burrito/meat/washbasin_script.hpp"
#include "game/burrito/scene/free_place.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace Cooking {

namespace {

constexpr float kLineGap = 0.2F;

}  // namespace

engine::Ref<WashingSlicingMeatController> WashingSlicingMeatController::Instance() {
  return engine::Engine::current().module_state<State>().Instance;
}

void WashingSlicingMeatController::start() {
  engine::Ref<WashingSlicingMeatController>& instance = object().engine().module_state<State>().Instance;
  // The first live controller keeps the slot; a later one takes it only when the reference there
  // is empty or dead.
  if (!instance) instance = ref_as<WashingSlicingMeatController>();
  m_MeatPositionIndexes.clear();
}

// The count lives in module state, not in the scene, so without this reset the next set of pieces
// would add to it.
void WashingSlicingMeatController::on_disable() { MeatPart::CountAllMeatPart() = 0; }

void WashingSlicingMeatController::Activate() {
  const auto line = KWO::AudioController::PlaySound("qz-126", KWO::StreamGroup::FX);
  After(*this, line.TimeLeft() + kLineGap, [self = ref_as<WashingSlicingMeatController>()] {
    KWO::AudioController::PlaySound("qz-127", KWO::StreamGroup::FX).OnComplete([self] {
      // The controller may be gone when the voice line ends, and everything below needs it.
      if (!self) return;
      OnStartTutorial().Invoke(self->m_Meat->transform().position());
      self->isTutor = true;
      self->m_Meat->Activate();
    });
  });
}

void WashingSlicingMeatController::StartWashing() { m_Washbasin->Action(); }

void WashingSlicingMeatController::MoveKnife() { m_Knife->Action(); }

engine::Vector3 WashingSlicingMeatController::GetRandomMeatTarget() {
  const std::optional<int> place = TakeFreePlace(object().engine().random(), static_cast<int>(m_MeatPartPosition.size()),
                                                 m_MeatPositionIndexes, "The washing set-up");
  // When no place is free, the piece goes to the controller's own position.
  if (!place) return transform().position();
  return m_MeatPartPosition[static_cast<std::size_t>(*place)]->position();
}

}  // namespace Cooking
