/*
 * Shows the children of a transform as pages and turns them by scaling x. A turn is under way
 * while the target view differs from the current one, and update() moves it on until they match.
 */
#include "engine/ui/page_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"

namespace engine::ui {

int PageView::page_count() const { return static_cast<int>(transform().child_count()); }

int PageView::view_start(int page) const {
  const int per_view = std::max(1, pages_per_view);
  const int last = std::max(0, page_count() - 1);
  // Integer division rounds down to the start of a view: with 6 pages in pairs, page 5 gives 4. An
  // empty book gives 0.
  return std::clamp(page, 0, last) / per_view * per_view;
}

void PageView::set_page(int page, bool animate) {
  const int first = view_start(page);
  if (first == target_) return;
  target_ = first;
  turn_time_ = 0.0f;
  if (!animate) {
    current_ = first;
    show(current_, 1.0f);
  }
  // Fires when the turn begins, not when the animation ends.
  on_page_changed_.invoke(first);
}

void PageView::show(int first, float scale) {
  const int per_view = std::max(1, pages_per_view);
  for (int i = 0; i < page_count(); ++i) {
    Transform& page = transform().child(static_cast<std::size_t>(i));
    const bool shown = i >= first && i < first + per_view;
    page.object().set_active(shown);
    if (!shown) continue;
    const Vector3 scale_now = page.local_scale();
    page.set_local_scale({scale, scale_now.y, scale_now.z});
  }
}

void PageView::on_begin_drag(PointerEventData& /*data*/) {}

void PageView::on_end_drag(PointerEventData& data) {
  const float swipe = data.position.x - data.press_position.x;
  if (std::abs(swipe) < swipe_threshold) return;
  swipe < 0.0f ? next() : previous();
}

void PageView::start() {
  current_ = target_ = view_start(current_);
  show(current_, 1.0f);
}

void PageView::update() {
  if (!is_turning()) return;
  turn_time_ += object().engine().time().unscaled_delta_time();
  // The first half folds the old view and the second unfolds the new. The floor keeps a zero
  // duration from dividing by zero.
  const float half = std::max(turn_duration * 0.5f, 1e-6f);
  if (turn_time_ < half) {
    show(current_, 1.0f - turn_time_ / half);
    return;
  }
  const float progress = std::min(1.0f, (turn_time_ - half) / half);
  show(target_, progress);
  if (progress >= 1.0f) current_ = target_;
}

}  // namespace engine::ui
