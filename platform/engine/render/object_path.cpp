/*
 * Builds an object's path by walking up its parents and putting each name in front; a root object
 * gives its bare name.
 */
#include "engine/render/object_path.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace engine::render {

std::string object_path(const SceneObject& object) {
  std::string path = object.name();
  for (const Transform* parent = object.transform().parent(); parent != nullptr; parent = parent->parent()) {
    path.insert(0, parent->object().name() + "/");
  }
  return path;
}

}  // namespace engine::render
