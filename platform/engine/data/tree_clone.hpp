#pragma once

namespace engine {

class Engine;
class SceneObject;
class Transform;

// Copies a tree detached (no callbacks): names, tags, layers, active flags,
// local poses, components in order with their enabled flags and every
// described field. References into the tree point to the copies (lists,
// nested structs and event bindings included); others stay; assets are
// shared. With a parent the copy is made under it, else as a detached root.
SceneObject& clone_tree(const SceneObject& original, Engine& engine, Transform* parent);

}  // namespace engine
