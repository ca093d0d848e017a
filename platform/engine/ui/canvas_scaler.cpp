/*
 * Picks the pixels per canvas unit from the width and height ratios, or returns the fixed factor.
 */
#include "engine/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float scale_factor_for(const ScalerSettings& settings, Vector2 screen_size) {
  if (settings.mode == ScaleMode::ConstantPixelSize) return settings.scale_factor;
  const float wide = screen_size.x / settings.reference_resolution.x;
  const float high = screen_size.y / settings.reference_resolution.y;
  switch (settings.match_mode) {
    case ScreenMatchMode::Expand:
      return std::min(wide, high);
    case ScreenMatchMode::Shrink:
      return std::max(wide, high);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float m = settings.match;
  // Averaging logarithms treats doubling and halving evenly: ratios 2 and 0.5 at match 0.5 give 1,
  // not 1.25.
  return std::exp2((1.0f - m) * std::log2(wide) + m * std::log2(high));
}

}  // namespace engine::ui
