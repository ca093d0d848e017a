/*
 * Keeps each pose relative to its parent and works out world values on demand by recursing up the
 * parent chain, so no world pose is stored here. World setters convert into the parent's space and
 * then use the local setters, which flag the whole subtree as changed. Reparenting lets the engine
 * change the link, rebuilds the local pose against the new parent and then brings activation in
 * line with it.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// Division that maps a zero scale axis to 0, so world-to-local stays finite.
float safe_divide(float value, float scale) { return scale == 0.f ? 0.f : value / scale; }

// Works axis by axis, so (6, 5, 3) over a scale of (2, 0, 3) gives (3, 0, 1).
Vector3 safe_divide(const Vector3& value, const Vector3& scale) {
  return {safe_divide(value.x, scale.x), safe_divide(value.y, scale.y), safe_divide(value.z, scale.z)};
}

Vector3 multiply(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

// Recurses through mark_changed(), which calls back here for children that have their own.
// Children already flagged are not skipped, so a write costs a visit to the whole subtree.
void Transform::mark_children_changed() {
  for (Transform* child : children_) child->mark_changed();
}

// Normalizing on each store keeps rounding errors from building up when rotate() multiplies turn
// after turn.
void Transform::set_local_rotation(const Quaternion& rotation) {
  local_rotation_ = rotation.normalized();
  mark_changed();
}

Vector3 Transform::position() const { return parent_ ? parent_->transform_point(local_position_) : local_position_; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_; }

// An ancestor axis with zero scale yields 0 in the conversion, so the requested position cannot be
// reached along that axis.
void Transform::set_position(const Vector3& position) {
  set_local_position(parent_ ? parent_->inverse_transform_point(position) : position);
}

// World rotation is parent * local, so the parent's inverse must stand on the left; quaternion
// products depend on order.
void Transform::set_rotation(const Quaternion& rotation) {
  set_local_rotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

// Either order gives the same pose, because each conversion depends on the parent and not on this
// transform's other value.
void Transform::set_position_and_rotation(const Vector3& position, const Quaternion& rotation) {
  set_position(position);
  set_rotation(rotation);
}

Vector3 Transform::euler_angles() const { return rotation().euler_angles(); }
Vector3 Transform::local_euler_angles() const { return local_rotation_.euler_angles(); }
void Transform::set_euler_angles(const Vector3& degrees) { set_rotation(Quaternion::euler(degrees)); }
void Transform::set_local_euler_angles(const Vector3& degrees) { set_local_rotation(Quaternion::euler(degrees)); }

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), an unscaled child
// turned by 90 degrees still reports (2, 1, 1).
Vector3 Transform::lossy_scale() const {
  return parent_ ? multiply(parent_->lossy_scale(), local_scale_) : local_scale_;
}

Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }

// A local delta is turned but not scaled, so its length counts in world units.
void Transform::translate(const Vector3& delta, bool world_space) {
  set_position(position() + (world_space ? delta : transform_direction(delta)));
}

// A turn on the left acts about the world axes, one on the right about the transform's own axes.
void Transform::rotate(const Vector3& euler_degrees, bool world_space) {
  const Quaternion turn = Quaternion::euler(euler_degrees);
  if (world_space) {
    set_rotation(turn * rotation());
  } else {
    set_local_rotation(local_rotation_ * turn);
  }
}

Matrix4x4 Transform::local_to_world_matrix() const {
  const Matrix4x4 local = Matrix4x4::trs(local_position_, local_rotation_, local_scale_);
  return parent_ ? parent_->local_to_world_matrix() * local : local;
}

Matrix4x4 Transform::world_to_local_matrix() const {
  const Vector3 inverse_scale = safe_divide(Vector3{1, 1, 1}, local_scale_);
  const Quaternion inverse_rotation = local_rotation_.inverse();
  // inverse(T * R * S) = S^-1 * R^-1 * T^-1, with zero scale axes mapped to 0.
  const Matrix4x4 local = Matrix4x4::trs({}, {}, inverse_scale) * Matrix4x4::trs({}, inverse_rotation, {1, 1, 1}) *
                          Matrix4x4::trs(-local_position_, Quaternion::identity(), {1, 1, 1});
  // The inverse of parent * local is local inverse * parent inverse, hence the order opposite to
  // local_to_world_matrix().
  return parent_ ? local * parent_->world_to_local_matrix() : local;
}

// Scale, then rotation, then offset, one level at a time. With position (1, 0, 0), scale 2 and no
// rotation, the point (3, 0, 0) becomes (7, 0, 0) in the parent.
Vector3 Transform::transform_point(const Vector3& point) const {
  const Vector3 in_parent = local_position_ + local_rotation_ * multiply(local_scale_, point);
  return parent_ ? parent_->transform_point(in_parent) : in_parent;
}

Vector3 Transform::transform_direction(const Vector3& direction) const { return rotation() * direction; }

// Applies scale and rotation but no offset, whereas transform_direction() leaves out scale as
// well.
Vector3 Transform::transform_vector(const Vector3& vector) const {
  const Vector3 in_parent = local_rotation_ * multiply(local_scale_, vector);
  return parent_ ? parent_->transform_vector(in_parent) : in_parent;
}

// Undoes the chain from the root down, so the parent goes first; then offset, rotation and scale
// come off in that order: (7 - 1) / 2 = 3.
Vector3 Transform::inverse_transform_point(const Vector3& point) const {
  const Vector3 in_parent = parent_ ? parent_->inverse_transform_point(point) : point;
  return safe_divide(local_rotation_.inverse() * (in_parent - local_position_), local_scale_);
}

Vector3 Transform::inverse_transform_direction(const Vector3& direction) const {
  return rotation().inverse() * direction;
}

Vector3 Transform::inverse_transform_vector(const Vector3& vector) const {
  const Vector3 in_parent = parent_ ? parent_->inverse_transform_vector(vector) : vector;
  return safe_divide(local_rotation_.inverse() * in_parent, local_scale_);
}

// The walk starts at this transform, so it counts as a child of itself; set_parent() relies on
// that to refuse self-parenting.
bool Transform::is_child_of(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform& Transform::child(std::size_t index) const {
  if (index >= children_.size()) throw IndexOutOfRangeError("Transform child out of bounds");
  return *children_[index];
}

Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (current) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Takes the first match without backtracking: with two children named "a", "a/b" searches just
    // the first one.
    const auto it = std::find_if(current->children_.begin(), current->children_.end(),
                                 [&](const Transform* c) { return c->name() == name; });
    if (it == current->children_.end()) return nullptr;
    if (slash == std::string_view::npos) return *it;
    current = *it;
    path.remove_prefix(slash + 1);
  }
  return nullptr;
}

void Transform::set_parent(Transform* parent, bool keep_world_pose) {
  if (parent == parent_) return;
  // A cycle would leave the upward walks, such as root() and position(), without an end.
  if (parent && parent->is_child_of(*this)) {
    log_error("Can't set the parent of '" + name() + "' to one of its own descendants.");
    return;
  }
  // Read the world pose and the active state before the relink, since afterwards parent_ leads up
  // the new chain.
  const Vector3 world_position = position();
  const Quaternion world_rotation = rotation();
  const Vector3 world_scale = lossy_scale();
  const bool was_active = object().active_in_hierarchy();

  object().engine().reparent(object(), parent);

  // Writes the fields directly so that the subtree is flagged once, below. A world scale of 6
  // under a parent scale of 2 becomes a local 3.
  if (keep_world_pose) {
    local_position_ = parent_ ? parent_->inverse_transform_point(world_position) : world_position;
    local_rotation_ = parent_ ? parent_->rotation().inverse() * world_rotation : world_rotation;
    local_scale_ = parent_ ? safe_divide(world_scale, parent_->lossy_scale()) : world_scale;
  }
  // Needed even when the local pose is kept, because the world pose follows the new parent.
  mark_changed();

  // The lifecycle is called just when the effective state flips, so a move between two active
  // parents triggers nothing.
  const bool now_active = object().active_self() && (!parent_ || parent_->object().active_in_hierarchy());
  if (now_active && !was_active) object().engine().lifecycle().activate(object());
  if (!now_active && was_active) object().engine().lifecycle().deactivate(object());
}

int Transform::sibling_index() const { return object().engine().sibling_index(object()); }

void Transform::set_sibling_index(int index) { object().engine().set_sibling_index(object(), index); }

void Transform::set_as_last_sibling() { set_sibling_index(std::numeric_limits<int>::max()); }

}  // namespace engine
