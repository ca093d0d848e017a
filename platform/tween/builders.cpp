/*
 * Each builder turns a typed call into a tween held by the shared tween store and returns a handle
 * for chaining. Plain motions pass a property constant and an end value to property(). The others
 * create a tween of a special kind, then fill in its record, extras, float write or path shape
 * through that handle. Start values are mostly not read here, so a builder only describes the
 * motion.
 */
#include "tween/tw.hpp"

#include "engine/physics2d/body_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::tw {

namespace props = properties;

Tween move(const Ref<Transform>& target, Vector3 to, float duration) {
  return property(target, props::kPosition, to, duration);
}
Tween move_x(const Ref<Transform>& target, float to, float duration) {
  return property(target, props::kPositionX, to, duration);
}
Tween move_y(const Ref<Transform>& target, float to, float duration) {
  return property(target, props::kPositionY, to, duration);
}
Tween local_move(const Ref<Transform>& target, Vector3 to, float duration) {
  return property(target, props::kLocalPosition, to, duration);
}
Tween local_move_x(const Ref<Transform>& target, float to, float duration) {
  return property(target, props::kLocalPositionX, to, duration);
}
Tween local_move_y(const Ref<Transform>& target, float to, float duration) {
  return property(target, props::kLocalPositionY, to, duration);
}

namespace {

// The mode is written after creation because property() takes no such argument. Without a record
// the handle is returned as it is.
Tween rotation(const Ref<Transform>& target, const Property& which, Vector3 euler, float duration,
               RotateMode mode) {
  Tween tween = property(target, which, euler, duration);
  if (detail::Record* r = tweens().record_of(tween)) r->rotate_mode = mode;
  return tween;
}

// Linear replaces the default OutQuad, which would warp the time of a swing: halfway through,
// OutQuad already yields 0.75.
Tween scale_motion(detail::Kind kind, const Ref<Transform>& target, Vector3 given, float duration) {
  Tween tween = tweens().create_targeted(kind, props::kLocalScale, Ref<Component>(target), given, duration);
  return tween.ease(Ease::Linear);
}

}  // namespace

Tween rotate(const Ref<Transform>& target, Vector3 euler, float duration, RotateMode mode) {
  return rotation(target, props::kRotation, euler, duration, mode);
}
Tween local_rotate(const Ref<Transform>& target, Vector3 euler, float duration, RotateMode mode) {
  return rotation(target, props::kLocalRotation, euler, duration, mode);
}

// The zero angles are only a placeholder. The flag marks the end as coming from the aim, which is
// kept as a reference, so no angle is computed here.
Tween rotate_to(const Ref<Transform>& target, const Ref<Transform>& aim, float duration) {
  Tween tween = rotation(target, props::kRotation, Vector3{}, duration, RotateMode::Shortest);
  if (detail::Record* r = tweens().record_of(tween)) {
    r->aims_at_transform = true;
    // Extras are dereferenced unchecked: this relies on a tween with a record also having extras.
    tweens().extras_of(tween)->aim = aim;
  }
  return tween;
}

Tween scale(const Ref<Transform>& target, Vector3 to, float duration) {
  return property(target, props::kLocalScale, to, duration);
}
Tween scale(const Ref<Transform>& target, float to, float duration) {
  return scale(target, Vector3{to, to, to}, duration);
}

// The punch is an offset from the base scale, not an end value. Vibrato is stored as given;
// punch_factor raises values below 1 to 1.
Tween punch_scale(const Ref<Transform>& target, Vector3 punch, float duration, int vibrato, float elasticity) {
  Tween tween = scale_motion(detail::Kind::Punch, target, punch, duration);
  if (detail::Extras* x = tweens().extras_of(tween)) {
    x->vibrato = vibrato;
    x->elasticity = elasticity;
  }
  return tween;
}

// The zero vector fills the unused given value, since the options alone describe the shake.
Tween shake_scale(const Ref<Transform>& target, float duration, const ShakeOptions& options) {
  Tween tween = scale_motion(detail::Kind::Shake, target, Vector3{}, duration);
  if (detail::Extras* x = tweens().extras_of(tween)) x->shake_options = options;
  return tween;
}

Tween color(const Ref<SpriteRenderer>& target, Color to, float duration) {
  return property(target, props::kSpriteColor, to, duration);
}
Tween fade(const Ref<SpriteRenderer>& target, float alpha, float duration) {
  return property(target, props::kSpriteAlpha, alpha, duration);
}
// Both ends are explicit, so the start does not depend on the line's current colours.
Tween line_color(const Ref<LineRenderer>& target, Color from, Color to, float duration) {
  return property(target, props::kLineColors, to, duration).from(from);
}
Tween ortho_size(const Ref<Camera>& target, float to, float duration) {
  return property(target, props::kOrthographicSize, to, duration);
}

Tween anchor_move(const Ref<ui::RectTransform>& target, Vector2 to, float duration) {
  return property(target, props::kAnchoredPosition, to, duration);
}

Tween body_move_x(const Ref<Body2D>& target, float to, float duration) {
  return property(target, props::kBodyPositionX, to, duration);
}
Tween body_move_y(const Ref<Body2D>& target, float to, float duration) {
  return property(target, props::kBodyPositionY, to, duration);
}

// The setter goes to the float write, which is kept compact for the per-frame pass, while the
// getter and end value go to the extras. Neither pointer is checked, so this relies on create
// returning a live tween.
Tween to(FloatGetter getter, FloatSetter setter, float to, float duration) {
  Tween tween = tweens().create(detail::Kind::Float, duration);
  tweens().float_write_of(tween)->setter = std::move(setter);
  detail::Extras& x = *tweens().extras_of(tween);
  x.given = to;
  x.getter = std::move(getter);
  return tween;
}

// The null getter becomes an empty function, which would return 0 if called; from() supplies the
// start value instead.
Tween virtual_float(float from, float to_value, float duration, FloatSetter on_value) {
  return to(nullptr, std::move(on_value), to_value, duration).from(from);
}

Tween path(const Ref<Transform>& target, std::span<const Vector3> waypoints, float duration, PathType type,
           PathMode mode) {
  Tween tween = tweens().create_targeted(detail::Kind::Path, props::kPosition, Ref<Component>(target), {},
                                         duration);
  if (PathShape* shape = tweens().path_of(tween)) {
    shape->type = type;
    shape->mode = mode;
    // Slot 0 receives the position at start.
    shape->points().push_back(Vector3{});
    // Waypoints follow the start slot, so waypoints[0] becomes point 1. Two waypoints give three
    // points and two segments.
    shape->points().insert(shape->points().end(), waypoints.begin(), waypoints.end());
  }
  return tween;
}

// The delay is passed as the tween's duration, not as its start delay, so the callback fires on
// completion.
Tween delayed_call(float delay, Callback callback, bool ignore_time_scale) {
  Tween tween = tweens().create(detail::Kind::Call, delay);
  tweens().set_callback(tween, detail::On::Complete, std::move(callback));
  return tween.ignore_time_scale(ignore_time_scale);
}

// A sequence starts with zero length and no children.
Sequence sequence() { return Sequence(tweens().create(detail::Kind::Sequence, 0)); }

}  // namespace engine::tw
