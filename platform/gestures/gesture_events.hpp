#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/math/vector2.hpp"

namespace engine::gestures {

enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4, UpLeft = 5, UpRight = 6, DownLeft = 7,
                            DownRight = 8, Other = 9 };

// Positions are screen pixels (origin bottom-left). `picked` is the object
// picked where the touch started (empty: nothing there).
struct TouchStart {
  int finger_id = 0;
  Vector2 position;
  Ref<SceneObject> picked;
  bool over_ui = false;
};

struct Tap {
  Vector2 position;
  Ref<SceneObject> picked;
};

struct Drag {
  Vector2 position;
  Vector2 start_position;
  Vector2 delta;        // since the previous drag event (the start for the first)
  Vector2 total_delta;  // since the touch started
  Ref<SceneObject> picked;
  SwipeDirection direction = SwipeDirection::None;
  float angle = 0.0f;  // degrees, [0, 360)
};

struct Swipe {
  Vector2 start_position;
  Vector2 end_position;
  Ref<SceneObject> picked;
  SwipeDirection direction = SwipeDirection::None;
  float angle = 0.0f;
  float duration = 0.0f;  // seconds of unscaled time
};

// The 45-degree sector (centred on the axes) of a displacement, Other under
// `minimum` pixels; and its angle in degrees [0, 360), 0 for none.
SwipeDirection direction_of(Vector2 displacement, float minimum);
float angle_of(Vector2 displacement);

}  // namespace engine::gestures
