#pragma once

namespace engine {

// Adds the renderer's animatable properties: "SpriteRenderer" (color, sprite,
// sortingOrder) and "Camera" (orthographicSize).
void register_render_animatable_properties();

}  // namespace engine
