/*
 * Creates the list's items under the layout group. A template that yields no object is skipped, so
 * Items() counts created copies.
 */
#include "game/pizza/kit/scroll_view_controller.hpp"

#include "engine/data/instantiate.hpp"

namespace Game::Scripts::Vorlo {

void ScrollViewController::InstantiateItems() {
  if (!prefabsGroup || !layoutGroup) return;
  for (const auto& prefab : prefabsGroup->Prefabs()) {
    if (engine::SceneObject* item = engine::instantiate(prefab, *layoutGroup)) Items().push_back(item->ref());
  }
}

}  // namespace Game::Scripts::Vorlo
