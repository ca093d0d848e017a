/*
 * Registers each piece in a shared count and, on a tap, sends it to a place handed out by the
 * washing controller. The count goes up in `start` and is set back to zero when that controller is
 * disabled.
 */
#include "game/burrito/meat/meat_part.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/burrito/meat/washing_slicing_meat_controller.hpp"
#include "game/burrito/scene/depth_from_height.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

namespace Cooking {

int& MeatPart::CountAllMeatPart() { return engine::Engine::current().module_state<State>().CountAllMeatPart; }

void MeatPart::start() {
  TakeHiddenRenderer();
  if (!m_Collider) m_Collider = KWO::RefTo(object().get_component<engine::BoxCollider2D>());
  ++CountAllMeatPart();
}

// The move is linked to this piece, so `this` outlives its callback.
void MeatPart::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive) return;
  // Cleared before the move starts, so a second tap on the way can neither take another place nor
  // reach `Add` twice.
  isActive = false;
  OnStopTutorial().Invoke();
  const engine::Ref<WashingSlicingMeatController> washing = WashingSlicingMeatController::Instance();
  engine::tw::move(transform().ref_as<engine::Transform>(), washing->GetRandomMeatTarget(), time)
      .link(ref_as<MeatPart>())
      .on_complete([this, washing] {
        // The depth waits for the landing, when the piece has its final height.
        SetDepthFromHeight(transform());
        washing->Add();
      });
}

}  // namespace Cooking
