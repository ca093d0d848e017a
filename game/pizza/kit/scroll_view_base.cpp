/*
 * Measures the layout group and the item template once, sets the scroll axis, and later sizes the
 * content panel from those figures. Init must run before ShowScrollView, and the items must exist
 * before the panel is resized, because their number decides its length.
 */
#include "game/pizza/kit/scroll_view_base.hpp"

#include "engine/ui/layout_group.hpp"

namespace Game::Scripts::Vorlo {

void ScrollViewBase::Init() {
  if (layoutGroup) {
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(layoutGroup.get())) {
      _layoutGroupRect = rect->ref_as<engine::ui::RectTransform>();
    }
    if (const auto* group = layoutGroup->object().get_component<engine::ui::LayoutGroup>()) {
      _itemSpacing = group->spacing;
    }
  }
  if (itemPrefab && itemPrefab->root()) {
    if (const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&itemPrefab->root()->transform())) {
      _itemSizeDelta = rect->size_delta().x;
    }
  }
  if (scrollRect) {
    scrollRect->horizontal = horizontal;
    scrollRect->vertical = !horizontal;
  }
}

void ScrollViewBase::ShowScrollView() {
  InstantiateItems();
  ResizeContentPanel();
}

void ScrollViewBase::ResizeContentPanel() {
  if (_items.empty() || !_layoutGroupRect || !contentPanel) return;
  const engine::Rect rect = _layoutGroupRect->rect();
  const float size = horizontal ? rect.width : rect.height;
  // Each item counts with one spacing. For a group 800 wide, spacing 10 and item size 190, six
  // items give 800 − 200 × 6 = −400, which extends the panel by 400 beyond the group's size; three
  // give +200.
  const float offset = size - (_itemSpacing + _itemSizeDelta) * static_cast<float>(_items.size());
  contentPanel->set_offset_min(horizontal ? engine::Vector2{offset, 0.0F} : engine::Vector2{0.0F, offset});
  contentPanel->set_anchored_position({});
}

}  // namespace Game::Scripts::Vorlo
