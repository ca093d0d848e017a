#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/physics2d/physics_limits.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Engine;
}

namespace engine::gestures {

// Settable thresholds, in seconds of unscaled time and screen pixels.
struct GestureThresholds {
  float tap_time = 0.5f;       // a tap releases within this of the start...
  float tap_distance = 10.0f;  // ...and within this of the start point
  float drag_distance = 10.0f; // a drag begins past this from the start
  float direction_window = 0.1f;
  float direction_minimum = 2.0f;
  float swipe_time = 0.5f;
  float swipe_distance = 50.0f;
};

// Recognises touch start, tap, drag begin / drag / drag end and swipe from
// the engine's input in frame step 4 and raises them as global events. The
// mouse is the one touch (id 0). Subscriptions may change during a raise;
// each handler is its own failure boundary. One per engine.
class GestureRecognizer {
 public:
  explicit GestureRecognizer(Engine& engine);
  ~GestureRecognizer();
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  Event<const TouchStart&> touch_started;
  Event<const Tap&> tapped;
  Event<const Drag&> drag_began;
  Event<const Drag&> dragged;
  Event<const Drag&> drag_ended;
  Event<const Swipe&> swiped;

  GestureThresholds thresholds;
  // Layers whose colliders can be picked (the pointer pick rule within them).
  std::uint32_t pickable_layers = kAllLayers;
  // The UI layer's hit test: by default the engine's UI (its pointer 0 this
  // frame); unset, no touch is over UI.
  std::function<bool(Vector2)> is_pointer_over_ui;

 private:
  struct Sample {
    double time;
    Vector2 position;
  };
  struct Touch {
    Vector2 start;
    double start_time = 0;
    Ref<SceneObject> picked;
    std::vector<Sample> history;
    Vector2 last_drag_position;
    bool dragging = false;
  };

  void recognize();
  void begin(Vector2 position, double now);
  void move(Vector2 position, double now);
  void end(Vector2 position, double now);
  Drag drag_at(const Touch& touch, Vector2 position, double now) const;

  Engine* engine_;
  std::optional<Touch> touch_;
  FrameHooks::HookId hook_ = 0;
};

// The recognizer of an engine (of the current engine without one).
GestureRecognizer& recognizer(Engine& engine);
GestureRecognizer& recognizer();

}  // namespace engine::gestures
