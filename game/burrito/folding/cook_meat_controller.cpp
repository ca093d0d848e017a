/*
 * Runs the meat bowl: Activate speaks, arms the bowl and varies its parts, and the first unpaused
 * tap spreads the pieces and reports MeatComplete to the table.
 */
#include "game/burrito/folding/cook_meat_controller.hpp"

#include "engine/core/engine.hpp"
#include "game/burrito/scene/tortilla_cooking.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace Cooking {

float CookMeatController::SayAndAnimate(std::string_view phrase) {
  return Cooking::SayAndAnimate(*this, _tweenSound, phrase, _gubbo, nullptr);
}

void CookMeatController::Activate(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  SayAndAnimate("br-qz-148");
  isActive = true;
  engine::Random& random = object().engine().random();
  for (const engine::Ref<engine::SpriteRenderer>& part : m_MeatParts) {
    if (!part) continue;
    // An empty list has no valid index, so the parts then keep their picture but still get an
    // angle and a depth.
    if (!sprites.empty()) part->sprite = Rolls::At(sprites, random.range(0, static_cast<int>(sprites.size())));
    engine::Transform& placed = part->transform();
    placed.set_euler_angles({0, 0, random.range(0.0F, 360.0F)});
    const engine::Vector3 at = placed.position();
    // Depth follows height: a part at y = 2 gets z = 0.02, one at y = -3 gets z = -0.03.
    placed.set_position({at.x, at.y, at.y / 100});
    part->mask_interaction = engine::MaskInteraction::VisibleOutsideMask;
  }
}

void CookMeatController::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive) return;
  OnStopTutorial().Invoke();
  // Cleared before the spread, so a second tap returns early.
  isActive = false;
  if (fingerController) fingerController->HideFinger();
  SpreadPieces(object().engine().random(), [](IngredientMovementHandler& mover, engine::Vector2 target) { mover.Move(target); },
               true);
  if (const engine::Ref<TortillaCooking> table = TortillaCooking::Instance()) table->MeatComplete();
}

}  // namespace Cooking
