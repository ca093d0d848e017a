#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

namespace KWO {

// Widens (or heightens) a UI panel by half the extra screen on screens wider
// than `aspect`, at the first frame and whenever its rectangle changes size.
class RectTransformAligner : public engine::Script, public engine::ui::DimensionsChangedHandler {
 public:
  engine::Ref<engine::ui::RectTransform> _rt;
  engine::Ref<engine::ui::Canvas> _c;
  float aspect = 1.7777778F;

  // The canvas's larger pixel side over its smaller.
  float Current_aspect();
  void UpdatePanel();

  void start() override;
  void on_rect_transform_dimensions_change() override;

 private:
  engine::ui::RectTransform& Rect();
  engine::Rect ScreenRect();
};

}  // namespace KWO
