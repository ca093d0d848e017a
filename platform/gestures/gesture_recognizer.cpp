/*
 * Follows one primary-button touch and raises gesture events from it. recognize() opens the touch
 * on a press, moves it at most once per frame while the button is held, and closes it on release.
 * The touch keeps recent samples from which drag_at() derives the current direction, whereas swipe
 * and tap are decided at release from the whole displacement and duration.
 */
#include "gestures/gesture_recognizer.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/pointer/pointer_pick.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::gestures {

GestureRecognizer::GestureRecognizer(Engine& engine) : engine_(&engine) {
  input_system(engine);  // its hooks come first
  // The UI dispatches before the gestures, so its answer is this frame's.
  ui::UiSystem& ui = engine.module_state<ui::UiSystem>();
  is_pointer_over_ui = [&ui](Vector2) { return ui.is_pointer_over_ui(0); };
  hook_ = engine.hooks().add(FramePhase::GestureRecognition, [this] { recognize(); });
}

GestureRecognizer::~GestureRecognizer() { engine_->hooks().remove(hook_); }

GestureRecognizer& recognizer(Engine& engine) { return engine.module_state<GestureRecognizer>(); }
GestureRecognizer& recognizer() { return recognizer(Engine::current()); }

void GestureRecognizer::recognize() {
  const InputState& input = input_system(*engine_).state();
  const double now = engine_->time().unscaled_time_precise();
  // Events are handled in order with one shared time, so a press and release within the same frame
  // still make a touch, with a duration of 0.
  for (const InputEvent& event : input.events()) {
    if (event.button != PointerButton::Primary) continue;
    if (event.kind == InputEvent::Kind::ButtonDown) begin(event.position, now);
    if (event.kind == InputEvent::Kind::ButtonUp && touch_) end(event.position, now);
  }
  if (touch_ && input.button_held(PointerButton::Primary)) move(input.pointer_position(), now);
}

void GestureRecognizer::begin(Vector2 position, double now) {
  const auto picks = pick_at_screen(*engine_, position, pickable_layers);
  touch_ = Touch{position, now, picks.empty() ? Ref<SceneObject>() : picks.front().collider->object().ref(),
                 {{now, position}}, position, false};
  touch_started.raise(TouchStart{0, position, touch_->picked, is_pointer_over_ui && is_pointer_over_ui(position)});
}

Drag GestureRecognizer::drag_at(const Touch& touch, Vector2 position, double now) const {
  // The displacement over the direction window: from the newest sample at
  // least that old (the start when the touch is younger).
  const auto& history = touch.history;
  // With a window of 0.1 at time 1.00, samples at 0.85, 0.89 and 0.95 select 0.89. The small slack
  // absorbs rounding in the subtraction. The history must not be empty; begin() puts the first
  // sample in.
  Vector2 from = history.front().position;
  for (const Sample& sample : history) {
    if (sample.time <= now - thresholds.direction_window + 1e-9) from = sample.position;
  }
  const Vector2 recent = position - from;
  const bool moved = position != touch.start;
  return Drag{position,
              touch.start,
              position - touch.last_drag_position,
              position - touch.start,
              touch.picked,
              moved ? direction_of(recent, thresholds.direction_minimum) : SwipeDirection::None,
              angle_of(recent)};
}

void GestureRecognizer::move(Vector2 position, double now) {
  Touch& touch = *touch_;
  // Compared before the push, which would make the last sample equal to the position.
  const bool moved = position != touch.history.back().position;
  touch.history.push_back({now, position});
  // Keeping twice the window leaves samples older than the window itself for drag_at() to start
  // from.
  std::erase_if(touch.history, [&](const Sample& s) { return s.time < now - 2.0 * thresholds.direction_window; });
  if (!touch.dragging) {
    if (Vector2::distance(position, touch.start) <= thresholds.drag_distance) return;
    touch.dragging = true;
    // Built before last_drag_position changes, so the first delta spans the whole way from the
    // start.
    const Drag drag = drag_at(touch, position, now);
    touch.last_drag_position = position;
    drag_began.raise(drag);
    return;
  }
  // A resting pointer raises nothing but has still added its sample above, so the direction
  // reflects the rest once the window has passed.
  if (!moved) return;
  const Drag drag = drag_at(touch, position, now);
  touch.last_drag_position = position;
  dragged.raise(drag);
}

void GestureRecognizer::end(Vector2 position, double now) {
  // The touch is moved out and cleared first, so it is already over when the handlers run.
  Touch touch = std::move(*touch_);
  touch_.reset();
  touch.history.push_back({now, position});
  const auto elapsed = static_cast<float>(now - touch.start_time);
  const Vector2 total = position - touch.start;
  if (touch.dragging) drag_ended.raise(drag_at(touch, position, now));
  // A drag does not rule out a swipe: by default 60 pixels in 0.3 seconds can raise both, drag end
  // first. A release 30 pixels away that never became a drag raises neither swipe nor tap.
  if (elapsed <= thresholds.swipe_time + 1e-6f && total.magnitude() >= thresholds.swipe_distance) {
    swiped.raise(Swipe{touch.start, position, touch.picked, direction_of(total, thresholds.direction_minimum),
                       angle_of(total), elapsed});
  }
  if (!touch.dragging && elapsed <= thresholds.tap_time + 1e-6f && total.magnitude() <= thresholds.tap_distance) {
    tapped.raise(Tap{position, touch.picked});
  }
}

}  // namespace engine::gestures
