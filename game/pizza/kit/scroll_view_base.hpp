#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"

namespace Game::Scripts::Vorlo {

// A UI scroll list of item copies under a layout group: it scrolls along one
// axis and sizes its content to the items it created.
class ScrollViewBase : public engine::Script {
 public:
  bool horizontal = true;
  engine::Ref<engine::ui::ScrollView> scrollRect;
  engine::Ref<engine::ui::RectTransform> contentPanel;
  engine::Ref<engine::Transform> layoutGroup;
  std::shared_ptr<engine::Template> itemPrefab;

  const engine::Ref<engine::ui::ScrollView>& ScrollRect() const { return scrollRect; }
  const engine::Ref<engine::Transform>& LayoutGroup() const { return layoutGroup; }
  std::vector<engine::Ref<engine::SceneObject>>& Items() { return _items; }

  void awake() override { Init(); }
  virtual void InstantiateItems() = 0;
  virtual void ShowScrollView();

 protected:
  void Init();
  void ResizeContentPanel();

 private:
  engine::Ref<engine::ui::RectTransform> _layoutGroupRect;
  float _itemSpacing = 0.0F;
  float _itemSizeDelta = 0.0F;
  std::vector<engine::Ref<engine::SceneObject>> _items;
};

}  // namespace Game::Scripts::Vorlo
