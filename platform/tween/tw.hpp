#pragma once

#include <span>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "tween/path_shape.hpp"
#include "tween/render_properties.hpp"
#include "tween/shake.hpp"
#include "tween/transform_properties.hpp"
#include "tween/tween.hpp"
#include "tween/tweens.hpp"
#include "tween/ui_properties.hpp"

namespace engine {
class Body2D;
class Camera;
class LineRenderer;
class SpriteRenderer;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

// Game-facing tweening: builders return a Tween handle whose options chain,
// e.g. tw::move(transform, to, 0.5f).ease(Ease::OutCubic).on_complete(done).
// Everything reaches the current tween runner.
namespace engine::tw {

inline Tweens& tweens() { return Tweens::current(); }

// The building block of every targeted kind: tweens `property` of `target`
// to `to`. Other modules add kinds as one-line builders over it.
template <class T>
Tween property(const Ref<T>& target, const Property& property, TweenValue to, float duration) {
  return tweens().create_targeted(detail::Kind::Property, property, Ref<Component>(target), to, duration);
}

// Positions, world and local, whole or one axis.
Tween move(const Ref<Transform>& target, Vector3 to, float duration);
Tween move_x(const Ref<Transform>& target, float to, float duration);
Tween move_y(const Ref<Transform>& target, float to, float duration);
Tween local_move(const Ref<Transform>& target, Vector3 to, float duration);
Tween local_move_x(const Ref<Transform>& target, float to, float duration);
Tween local_move_y(const Ref<Transform>& target, float to, float duration);

// Euler rotations, world or local; the shortest way per axis unless Beyond360.
Tween rotate(const Ref<Transform>& target, Vector3 euler, float duration, RotateMode mode = RotateMode::Shortest);
Tween local_rotate(const Ref<Transform>& target, Vector3 euler, float duration,
                   RotateMode mode = RotateMode::Shortest);
// To the world rotation `aim` has when the tween starts.
Tween rotate_to(const Ref<Transform>& target, const Ref<Transform>& aim, float duration);

// Local scale.
Tween scale(const Ref<Transform>& target, Vector3 to, float duration);
Tween scale(const Ref<Transform>& target, float to, float duration);
// base + punch · f(t); see punch.hpp. Linear unless eased otherwise.
Tween punch_scale(const Ref<Transform>& target, Vector3 punch, float duration, int vibrato = 10,
                  float elasticity = 1.0f);
// Random offsets around the start scale, ending on it. Linear unless eased otherwise.
Tween shake_scale(const Ref<Transform>& target, float duration, const ShakeOptions& options = {});

// A sprite renderer's colour, or its alpha alone (fade).
Tween color(const Ref<SpriteRenderer>& target, Color to, float duration);
Tween fade(const Ref<SpriteRenderer>& target, float alpha, float duration);
// Both colours of a line renderer, from `from` to `to`.
Tween line_color(const Ref<LineRenderer>& target, Color from, Color to, float duration);
// A camera's orthographic size.
Tween ortho_size(const Ref<Camera>& target, float to, float duration);

// A UI rect transform's anchored position.
Tween anchor_move(const Ref<ui::RectTransform>& target, Vector2 to, float duration);

// One axis of a 2D body's world position, written through its transform.
Tween body_move_x(const Ref<Body2D>& target, float to, float duration);
Tween body_move_y(const Ref<Body2D>& target, float to, float duration);

// A float reached through a getter and a setter, and a virtual float that
// only hands each value to `on_value`.
Tween to(FloatGetter getter, FloatSetter setter, float to, float duration);
Tween virtual_float(float from, float to, float duration, FloatSetter on_value);

// World position through waypoints; the current position is the first one.
Tween path(const Ref<Transform>& target, std::span<const Vector3> waypoints, float duration,
           PathType type = PathType::Linear, PathMode mode = PathMode::Full3D);

// Calls `callback` after `delay` seconds; killable like any tween.
Tween delayed_call(float delay, Callback callback, bool ignore_time_scale = false);
Sequence sequence();

// Global options.
inline void init(const TweenSettings& settings = {}) { tweens().init(settings); }
inline void set_default_ease(Ease ease) { tweens().set_default_ease(ease); }
inline Ease default_ease() { return tweens().default_ease(); }
inline void reserve(std::size_t count) { tweens().reserve(count); }

// By target: the target is any handle (transform, renderer, ...).
template <class T>
int kill_target(const Ref<T>& target, bool complete = false) {
  return tweens().kill_target(target.token().get(), complete);
}
template <class T>
int complete_target(const Ref<T>& target) {
  return tweens().complete_target(target.token().get());
}
template <class T>
int pause_target(const Ref<T>& target) {
  return tweens().pause_target(target.token().get());
}
template <class T>
int play_target(const Ref<T>& target) {
  return tweens().play_target(target.token().get());
}

// By id.
inline std::vector<Tween> with_id(TweenId id) { return tweens().with_id(id); }
inline int kill_id(TweenId id, bool complete = false) { return tweens().kill_id(id, complete); }
inline int complete_id(TweenId id) { return tweens().complete_id(id); }
inline int pause_id(TweenId id) { return tweens().pause_id(id); }
inline int play_id(TweenId id) { return tweens().play_id(id); }

// Everything.
inline int pause_all(std::vector<Tween>* paused = nullptr) { return tweens().pause_all(paused); }
inline int play_all(std::vector<Tween>* played = nullptr) { return tweens().play_all(played); }
inline int kill_all(bool complete = false) { return tweens().kill_all(complete); }
inline std::vector<Tween> paused_tweens() { return tweens().paused_tweens(); }

// For a routine: resumes once the tween has completed, been killed or died
// with its target.
inline Yield wait_for_completion(Tween tween) {
  return wait_until([tween] { return !tween.is_active(); });
}

}  // namespace engine::tw
