#pragma once

namespace engine {

// Where a renderer shows relative to the sprite masks that apply to it.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace engine
