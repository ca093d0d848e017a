#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/pizza/kit/prefabs_group.hpp"
#include "game/pizza/kit/scroll_view_base.hpp"

namespace Game::Scripts::Vorlo {

// A scroll list showing one copy of each template of its group, in order,
// from the first frame on.
class ScrollViewController : public ScrollViewBase {
 public:
  engine::Ref<PrefabsGroup> prefabsGroup;

  std::vector<std::shared_ptr<engine::Template>>& ItemsPrefabs() { return prefabsGroup->Prefabs(); }
  void ItemsPrefabs(std::vector<std::shared_ptr<engine::Template>> prefabs) {
    prefabsGroup->Prefabs() = std::move(prefabs);
  }

  void start() override { ShowScrollView(); }
  void InstantiateItems() override;
};

}  // namespace Game::Scripts::Vorlo
