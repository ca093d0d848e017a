#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace engine::ui {

// One line per rect transform under `root` (itself included), depth first:
// its path, active in hierarchy, its rect in canvas units from the canvas's
// lower-left corner and on screen in pixels (x, y, width, height), the index
// of its graphic in the canvas's draw list, raycast target and clip rect, as
// of the last canvas update. For golden tests of layouts.
std::string layout_dump(Transform& root);

}  // namespace engine::ui
