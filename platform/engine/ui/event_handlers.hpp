#pragma once

#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Canvas;

// The top hit of a pointer's raycast.
struct UiHit {
  SceneObject* object = nullptr;
  Canvas* canvas = nullptr;
  Vector2 screen_position;
  Vector3 world_position;
};

// What pointer handlers receive. Pointer 0 is the mouse (a touch); touches
// keep their ids.
struct PointerEventData {
  int pointer_id = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 press_position;
  SceneObject* pressed = nullptr;
  SceneObject* dragged = nullptr;
  SceneObject* hovered = nullptr;
  UiHit hit;
  float scroll_delta = 0.0f;  // wheel, for scroll handlers
};

// Components implement the events they handle; the dispatcher finds the
// nearest object (from the hit upwards) with such a component and calls every
// such component on it.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void on_pointer_enter(PointerEventData& data) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void on_pointer_exit(PointerEventData& data) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void on_pointer_down(PointerEventData& data) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void on_pointer_up(PointerEventData& data) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void on_pointer_click(PointerEventData& data) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void on_begin_drag(PointerEventData& data) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void on_drag(PointerEventData& data) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void on_end_drag(PointerEventData& data) = 0;
};
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void on_drop(PointerEventData& data) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void on_scroll(PointerEventData& data) = 0;
};
// Selection changes (the input field ends editing when deselected).
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void on_select() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void on_deselect() = 0;
};
// Runs in the canvas update: layout controllers first (parents before
// children), then the followers (scroll sync, selectable tints).
// A controller whose node and direct children are unchanged still runs when
// needs_layout() says its own inputs (settings, own rect) changed.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void apply_layout() = 0;
  virtual bool needs_layout() const { return false; }
};
class CanvasUpdateFollower {
 public:
  virtual ~CanvasUpdateFollower() = default;
  virtual void after_layout() = 0;
};
// Called in the canvas update after the object's rect size changed.
class DimensionsChangedHandler {
 public:
  virtual ~DimensionsChangedHandler() = default;
  virtual void on_rect_transform_dimensions_change() = 0;
};

}  // namespace engine::ui
