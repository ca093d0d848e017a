#pragma once

#include "engine/core/component.hpp"
#include "engine/math/vector2.hpp"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

struct ScalerSettings {
  ScaleMode mode = ScaleMode::ConstantPixelSize;
  float scale_factor = 1.0f;  // constant pixel size
  Vector2 reference_resolution{800.0f, 600.0f};
  ScreenMatchMode match_mode = ScreenMatchMode::MatchWidthOrHeight;
  float match = 0.0f;  // 0 matches the width, 1 the height
};

// Scale factor of a canvas over a screen (pixels per canvas unit):
// expand = min(w/rw, h/rh), shrink = max, match m = 2^((1-m) log2(w/rw) + m log2(h/rh)).
float scale_factor_for(const ScalerSettings& settings, Vector2 screen_size);

// Sets its canvas's scale factor in each canvas update; the canvas size is
// the screen size divided by it.
class CanvasScaler : public Component {
 public:
  ScalerSettings settings;
};

}  // namespace engine::ui
