#pragma once

namespace engine {

// Adds the renderer's animatable properties (every type also has the generic
// bool "enabled"): "SpriteRenderer" (color, sortingOrder, flipX, flipY,
// sprite), "Camera" (orthographicSize, backgroundColor), "TextMesh" (color,
// text) and "LineRenderer" (startColor, endColor).
void register_render_animatable_properties();

}  // namespace engine
