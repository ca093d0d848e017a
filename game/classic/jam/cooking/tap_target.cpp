/*
 * Finds the object's own box collider on awake and switches it on request, doing nothing when
 * there is none.
 */
#include "game/classic/jam/cooking/tap_target.hpp"

#include "engine/core/scene_object.hpp"
#include "game/shell/kit/ref_to.hpp"

namespace JamRecipe::Cooking {

void TapTarget::awake() {
  tapCollider = KWO::RefTo(object().get_component<engine::BoxCollider2D>());
}

void TapTarget::TapCollider(bool enabled) {
  if (tapCollider) tapCollider->set_enabled(enabled);
}

}  // namespace JamRecipe::Cooking
