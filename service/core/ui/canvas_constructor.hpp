#pragma once

#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace KWO {

// Builds user interfaces in code, without authored templates. Every object is
// made with a rect transform. Main thread only.
class CanvasConstructor {
 public:
  // A root object of that name with a canvas of that render mode, a pointer
  // raycaster and a scaler that scales with the screen size (expand mode);
  // makes sure an event system exists. `rect` receives the canvas's rect.
  static engine::ui::Canvas& CreateCanvas(std::string name, engine::ui::RenderMode renderMode,
                                          engine::ui::RectTransform*& rect);
  // The same with that sorting order; returns the rect.
  static engine::ui::RectTransform& CreateCanvas(std::string name, engine::ui::RenderMode renderMode,
                                                 int sortingOrder);

  // When there is no current event system: an object "EventSystem" with one
  // and a pointer input module forced active.
  static void CreateEventSystemIfNotExist();
};

}  // namespace KWO
