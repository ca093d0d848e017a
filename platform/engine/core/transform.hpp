#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

// Placement of a scene object: local pose relative to the parent, the world
// pose derived from the chain, and the ordered children. Every object has one;
// it cannot be removed. Open to subtypes (the UI's rect transform).
class Transform : public Component {
 public:
  Vector3 local_position() const { return local_position_; }
  Quaternion local_rotation() const { return local_rotation_; }
  Vector3 local_scale() const { return local_scale_; }
  void set_local_position(const Vector3& position) {
    local_position_ = position;
    mark_changed();
  }
  void set_local_rotation(const Quaternion& rotation);
  void set_local_scale(const Vector3& scale) {
    local_scale_ = scale;
    mark_changed();
  }

  Vector3 position() const;
  Quaternion rotation() const;
  void set_position(const Vector3& position);
  void set_rotation(const Quaternion& rotation);
  void set_position_and_rotation(const Vector3& position, const Quaternion& rotation);

  // Euler angles in degrees, each read back in [0, 360).
  Vector3 euler_angles() const;
  Vector3 local_euler_angles() const;
  void set_euler_angles(const Vector3& degrees);
  void set_local_euler_angles(const Vector3& degrees);

  // Product of the local scales along the chain.
  Vector3 lossy_scale() const;

  Vector3 right() const;
  Vector3 up() const;
  Vector3 forward() const;
  void translate(const Vector3& delta, bool world_space = false);
  void rotate(const Vector3& euler_degrees, bool world_space = false);

  Matrix4x4 local_to_world_matrix() const;
  Matrix4x4 world_to_local_matrix() const;

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default; otherwise the local pose.
  void set_parent(Transform* parent, bool keep_world_pose = true);
  Transform& root();
  bool is_child_of(const Transform& ancestor) const;

  std::size_t child_count() const { return children_.size(); }
  Transform& child(std::size_t index) const;  // IndexOutOfRangeError when out of range
  std::span<Transform* const> children() const { return children_; }
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_first_sibling() { set_sibling_index(0); }
  void set_as_last_sibling();
  // Direct children, first match, inactive ones included; a path "a/b/c" walks down.
  Transform* find(std::string_view name_or_path) const;

  Vector3 transform_point(const Vector3& point) const;
  Vector3 transform_direction(const Vector3& direction) const;
  Vector3 transform_vector(const Vector3& vector) const;
  Vector3 inverse_transform_point(const Vector3& point) const;
  Vector3 inverse_transform_direction(const Vector3& direction) const;
  Vector3 inverse_transform_vector(const Vector3& vector) const;

  // Set by every change of this transform or an ancestor; modules that cache
  // world poses read and clear it.
  bool has_changed() const { return changed_; }
  void clear_changed() { changed_ = false; }

 private:
  friend class Engine;
  friend class SceneObject;
  // Inline with the setters above: most transforms have no children.
  void mark_changed() {
    changed_ = true;
    if (!children_.empty()) mark_children_changed();
  }
  void mark_children_changed();
  std::vector<Transform*>& siblings();
  void detach_from_parent();

  // What a write of the local position or scale touches (the value, the
  // change flag and the child list it checks) shares one cache line: the
  // first after the Component base, the transform being aligned to a line.
  // Passes that write many transforms a frame (tweens above all) then wait
  // for one line of each instead of two.
  alignas(64) Vector3 local_position_{};
  Vector3 local_scale_{1, 1, 1};
  bool changed_ = true;
  std::vector<Transform*> children_;
  Transform* parent_ = nullptr;
  Quaternion local_rotation_ = Quaternion::identity();
};

}  // namespace engine
