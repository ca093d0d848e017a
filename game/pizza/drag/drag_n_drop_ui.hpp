#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/pizza/drag/drag_n_drop_3s_simple.hpp"

namespace Game::Scripts::Vorlo {

// An item of a UI scroll list whose world sprite is dragged out of the
// list: the sprite shows while dragged and fades out again after, and the
// list does not scroll meanwhile.
class DragNDropUI : public DragNDrop3SSimple {
 public:
  static constexpr float fade_duration = 0.2F;
  static constexpr float fade_duration_down = 0.68F;

  engine::Ref<engine::ui::ScrollView> _scrollRect;
  engine::Ref<engine::ui::Image> _baseImage;

  const engine::Ref<engine::ui::ScrollView>& ScrollRect() const { return _scrollRect; }
  void ScrollRect(const engine::Ref<engine::ui::ScrollView>& value) { _scrollRect = value; }

  void awake() override;
  engine::tw::Tween OnPositionRestored() override;
  void on_enable() override;
  void on_disable() override;

  void InitMovableSprite();
  void FadeMovable(bool on);

 private:
  void ShowWhileDragged();
  void HideAfterDrag(bool success);
  void SetScrollEnabled(bool enabled);

  engine::Ref<engine::ui::RectTransform> _movableObjectRect;
};

}  // namespace Game::Scripts::Vorlo
