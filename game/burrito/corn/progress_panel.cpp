/*
 * Sets the bar's fill and runs its showing and hiding as scale tweens linked to the panel.
 */
#include "game/burrito/corn/progress_panel.hpp"

#include <utility>

#include "engine/core/transform.hpp"

void ProgressPanel::SetFillAmount(float fill) {
  if (_progressImage) _progressImage->set_fill_amount(fill);
}

void ProgressPanel::Show() { Scale(_scale, _duration, ease); }

void ProgressPanel::Hide() {
  // The fill empties at once, while the panel is still shrinking, so the next Show starts from an
  // empty bar.
  SetFillAmount(0);
  Scale(0, _duration, ease);
}

void ProgressPanel::Scale(float scale, float duration, engine::tw::Ease with, engine::tw::Callback callback) {
  engine::tw::Tween tween =
      engine::tw::scale(transform().ref_as<engine::Transform>(), scale, duration).ease(with).link(ref_as<ProgressPanel>());
  if (callback) tween.on_complete(std::move(callback));
}
