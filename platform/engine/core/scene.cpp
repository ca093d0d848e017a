/*
 * Reads a scene's name and roots from its shared state; a Scene without state is unnamed and has
 * no roots.
 */
#include "engine/core/scene.hpp"

#include "engine/core/scene_object.hpp"

namespace engine {

const std::string& Scene::name() const {
  // Static, so the returned reference stays valid.
  static const std::string kEmpty;
  return state_ ? state_->name : kEmpty;
}

std::vector<Ref<SceneObject>> Scene::root_objects() const {
  std::vector<Ref<SceneObject>> out;
  if (!state_) return out;
  out.reserve(state_->roots.size());
  for (SceneObject* root : state_->roots) out.push_back(root->ref());
  return out;
}

}  // namespace engine
