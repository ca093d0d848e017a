/*
 * Builds a copy while it is still detached, then names it, places it, poses it and activates it,
 * so the lifecycle callbacks run on a finished object. Every overload ends in make_copy and
 * differs only in whether it supplies a pose, a parent or both. The template overloads first
 * unwrap the template to its root object and return null when there is none.
 */
#include "engine/data/instantiate.hpp"

#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/tree_clone.hpp"

namespace engine {

namespace {

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

SceneObject& make_copy(const SceneObject& original, std::optional<Pose> pose, Transform* parent) {
  Engine& engine = original.engine();
  SceneObject& copy = clone_tree(original, engine, nullptr);
  copy.set_name(original.name() + "(Clone)");
  engine.place_detached(copy, engine.active_scene(), parent);
  // Without a parent the cloned local values would lose the original's parent offset, so the world
  // pose is taken instead. An original at local x 1 under an unrotated, unscaled parent at x 10
  // gives a copy at x 11. With a parent and no pose this is skipped, which keeps the local
  // placement.
  if (!pose && !parent) pose = Pose{original.transform().position(), original.transform().rotation()};
  if (pose) copy.transform().set_position_and_rotation(pose->position, pose->rotation);
  // Must stay last, after the name and pose are set. Under an inactive parent the copy is not
  // activated here.
  if (!parent || parent->object().active_in_hierarchy()) engine.lifecycle().activate(copy);
  return copy;
}

SceneObject* template_root(const std::shared_ptr<Template>& original) {
  return original ? original->root() : nullptr;
}

}  // namespace

SceneObject& instantiate(const SceneObject& original) { return make_copy(original, std::nullopt, nullptr); }

SceneObject& instantiate(const SceneObject& original, Transform& parent) {
  return make_copy(original, std::nullopt, &parent);
}

SceneObject& instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation) {
  return make_copy(original, Pose{position, rotation}, nullptr);
}

SceneObject& instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform& parent) {
  return make_copy(original, Pose{position, rotation}, &parent);
}

SceneObject* instantiate(const std::shared_ptr<Template>& original) {
  SceneObject* root = template_root(original);
  return root ? &instantiate(*root) : nullptr;
}

SceneObject* instantiate(const std::shared_ptr<Template>& original, Transform& parent) {
  SceneObject* root = template_root(original);
  return root ? &instantiate(*root, parent) : nullptr;
}

SceneObject* instantiate(const std::shared_ptr<Template>& original, const Vector3& position,
                         const Quaternion& rotation) {
  SceneObject* root = template_root(original);
  return root ? &instantiate(*root, position, rotation) : nullptr;
}

SceneObject* instantiate(const std::shared_ptr<Template>& original, const Vector3& position,
                         const Quaternion& rotation, Transform& parent) {
  SceneObject* root = template_root(original);
  return root ? &instantiate(*root, position, rotation, parent) : nullptr;
}

}  // namespace engine
