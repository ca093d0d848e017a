/*
 * Folds the enabled groups from an object up through its ancestors into one effect: alphas
 * multiply, flags are ANDed.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace engine::ui {

GroupEffect group_effect(const SceneObject& object) {
  GroupEffect effect;
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    bool stop = false;
    for (CanvasGroup* group : at->object().get_components<CanvasGroup>()) {
      if (!group->is_active_and_enabled()) continue;
      effect.alpha *= group->alpha;
      effect.interactable = effect.interactable && group->interactable;
      effect.blocks_raycasts = effect.blocks_raycasts && group->blocks_raycasts;
      // The flag ends the walk only after this object, so its other groups still count.
      stop = stop || group->ignore_parent_groups;
    }
    if (stop) break;
  }
  return effect;
}

}  // namespace engine::ui
