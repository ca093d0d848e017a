/*
 * Builds the transform properties from getter and setter member pointers. These are template
 * arguments, so the lambdas capture nothing. Whole vectors pass straight through, while a single
 * axis is read, changed and written back within the full vector.
 */
#include "tween/transform_properties.hpp"

#include "engine/core/transform.hpp"

namespace engine::tw::properties {
namespace {

// Valid only when the target is itself a Transform, since the cast is unchecked; other components
// go through transform_of.
Transform& as_transform(Component& target) { return static_cast<Transform&>(target); }
// Another component written through its object's transform.
Transform& transform_of(Component& target) { return target.transform(); }

template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(const Vector3&)>
constexpr Property vector_property(std::string_view name, bool is_rotation = false) {
  return Property{
      name, 3, [](Component& c) { return TweenValue((as_transform(c).*Get)()); },
      [](Component& c, const TweenValue& value) { (as_transform(c).*Set)(value.vector3()); }, is_rotation};
}

// One axis (0 = x, 1 = y) of a vector property; the other axes stay as they are.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(const Vector3&), int Axis,
          Transform& (*Reach)(Component&) = as_transform>
constexpr Property axis_property(std::string_view name) {
  // Reach decides how the target leads to its transform, so the same code serves transforms and
  // other components.
  return Property{name, 1,
                  [](Component& c) {
                    const Vector3 p = (Reach(c).*Get)();
                    // The coordinate travels in the first component whichever axis it came from,
                    // matching value.x() in the setter.
                    return TweenValue(Axis == 0 ? p.x : p.y);
                  },
                  [](Component& c, const TweenValue& value) {
                    Transform& t = Reach(c);
                    // The vector is read afresh at every write, so an x tween and a y tween can
                    // run on one transform without undoing each other.
                    Vector3 p = (t.*Get)();
                    (Axis == 0 ? p.x : p.y) = value.x();
                    (t.*Set)(p);
                  }};
}

}  // namespace

const Property kPosition = vector_property<&Transform::position, &Transform::set_position>("move");
const Property kPositionX = axis_property<&Transform::position, &Transform::set_position, 0>("move x");
const Property kPositionY = axis_property<&Transform::position, &Transform::set_position, 1>("move y");
const Property kLocalPosition =
    vector_property<&Transform::local_position, &Transform::set_local_position>("local move");
const Property kLocalPositionX =
    axis_property<&Transform::local_position, &Transform::set_local_position, 0>("local move x");
const Property kLocalPositionY =
    axis_property<&Transform::local_position, &Transform::set_local_position, 1>("local move y");
// The true flag lets start capture turn the short way on each axis. From 350 to 10 degrees the
// difference of -340 becomes 20, so the tween ends at 370.
const Property kRotation = vector_property<&Transform::euler_angles, &Transform::set_euler_angles>("rotate", true);
const Property kLocalRotation =
    vector_property<&Transform::local_euler_angles, &Transform::set_local_euler_angles>("local rotate", true);
const Property kLocalScale = vector_property<&Transform::local_scale, &Transform::set_local_scale>("scale");
// The target here is not a Transform, so the default cast would be invalid and transform_of takes
// its place.
const Property kBodyPositionX =
    axis_property<&Transform::position, &Transform::set_position, 0, transform_of>("body move x");
const Property kBodyPositionY =
    axis_property<&Transform::position, &Transform::set_position, 1, transform_of>("body move y");

}  // namespace engine::tw::properties
