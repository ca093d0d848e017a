/*
 * Sizes a panel by comparing its canvas's aspect with a reference aspect. start and each change of
 * dimensions run UpdatePanel, which finds the rectangle and canvas on first use and keeps them for
 * later calls.
 */
#include "game/shell/camera/rect_transform_aligner.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"

namespace KWO {

engine::ui::RectTransform& RectTransformAligner::Rect() {
  if (!_rt) _rt = transform().ref_as<engine::ui::RectTransform>();
  return *_rt;
}

engine::Rect RectTransformAligner::ScreenRect() {
  if (!_c) {
    if (auto* canvas = object().get_component_in_parent<engine::ui::Canvas>(true)) _c = canvas->ref_as<engine::ui::Canvas>();
  }
  return _c ? _c->pixel_rect() : engine::Rect{};
}

float RectTransformAligner::Current_aspect() {
  const engine::Rect screen = ScreenRect();
  return std::max(screen.width, screen.height) / std::min(screen.width, screen.height);
}

void RectTransformAligner::start() { UpdatePanel(); }

void RectTransformAligner::on_rect_transform_dimensions_change() { UpdatePanel(); }

void RectTransformAligner::UpdatePanel() {
  engine::ui::RectTransform& rect = Rect();
  const float current = Current_aspect();
  // A screen at or below the reference aspect clears any extra size set earlier.
  if (current <= aspect) {
    rect.set_size_delta({0, 0});
    return;
  }
  const engine::Rect screen = ScreenRect();
  const engine::Rect own = rect.rect();
  if (screen.width != 0 && screen.height != 0 && screen.width > screen.height) {
    // On a 2400 by 1080 canvas with a panel 1080 high, the widths are 2400 and 1920, so the delta
    // is half of 480, which is 240.
    rect.set_size_delta({(own.height * current - own.height * aspect) * 0.5F, 0});
  } else {
    rect.set_size_delta({0, (own.width * current - own.width * aspect) * 0.5F});
  }
}

}  // namespace KWO
