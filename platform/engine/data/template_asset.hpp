#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/asset.hpp"

namespace engine {

// A template (prefab): a detached object tree, loaded once and shared. It is
// in no scene and never active, so its components get no callbacks; copies
// come from instantiate.
class Template : public Asset {
 public:
  explicit Template(SceneObject& root) : root_(root.ref()) {}
  // Null once the engine that holds the tree is gone.
  SceneObject* root() const { return root_.get(); }

 private:
  Ref<SceneObject> root_;
};

}  // namespace engine
