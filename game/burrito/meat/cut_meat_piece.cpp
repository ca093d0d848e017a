/*
 * Reveals a cut piece when the controller's event reports the cut done, with a random sprite and a
 * random turn. The piece listens only while enabled, so an event raised while it is disabled
 * passes it by.
 */
#include "game/burrito/meat/cut_meat_piece.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/burrito/meat/cooking_meat_controller.hpp"
#include "game/burrito/scene/depth_from_height.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/events/callback.hpp"

namespace Cooking {

void CutMeatPiece::on_enable() { CookingMeatController::ActivateMeatPart() += KWO::Bind(this, &CutMeatPiece::Show); }

void CutMeatPiece::on_disable() { CookingMeatController::ActivateMeatPart() -= KWO::Bind(this, &CutMeatPiece::Show); }

// True only for the call that finds and hides the renderer; a repeat call, or an object without
// one, gives false.
bool CutMeatPiece::TakeHiddenRenderer() {
  if (m_Renderer) return false;
  m_Renderer = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
  if (m_Renderer) m_Renderer->set_enabled(false);
  return static_cast<bool>(m_Renderer);
}

void CutMeatPiece::Show(const Sprites& sprites) {
  engine::Random& random = object().engine().random();
  if (m_Renderer) {
    // An empty list keeps the sprite the renderer already has.
    if (!sprites.empty()) m_Renderer->sprite = RandomSprite(random, sprites);
    m_Renderer->set_enabled(true);
  }
  isActive = true;
  transform().set_euler_angles({0, 0, random.range(0.0F, 360.0F)});
  SetDepthFromHeight(transform());
}

}  // namespace Cooking
