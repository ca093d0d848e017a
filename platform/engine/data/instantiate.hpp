#pragma once

#include <memory>

#include "engine/data/template_asset.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class SceneObject;
class Transform;

// Copies a live object's tree or a template's (see clone_tree for what is
// copied) and returns the copy's root, named "<name>(Clone)". The copy goes
// under the parent (into its scene), else to the active scene. Creation
// callbacks of the copy's active part, then its enable callbacks, run inside
// the call; Start in the next Start pass.
//  - (original): at the original's world position and rotation;
//  - (original, parent): keeping the original's local placement;
//  - (original, position, rotation[, parent]): at that world pose.
SceneObject& instantiate(const SceneObject& original);
SceneObject& instantiate(const SceneObject& original, Transform& parent);
SceneObject& instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation);
SceneObject& instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform& parent);

// The same for a template: null for a missing template.
SceneObject* instantiate(const std::shared_ptr<Template>& original);
SceneObject* instantiate(const std::shared_ptr<Template>& original, Transform& parent);
SceneObject* instantiate(const std::shared_ptr<Template>& original, const Vector3& position,
                         const Quaternion& rotation);
SceneObject* instantiate(const std::shared_ptr<Template>& original, const Vector3& position,
                         const Quaternion& rotation, Transform& parent);

}  // namespace engine
