#pragma once

#include "engine/core/component.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// Alpha, interactability and raycast blocking for everything below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocks_raycasts = true;  // off: nothing below is hit
  bool ignore_parent_groups = false;
};

// The combined effect of the enabled groups on an object and its ancestors,
// up to the first that ignores its parents.
struct GroupEffect {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocks_raycasts = true;
};
GroupEffect group_effect(const SceneObject& object);

}  // namespace engine::ui
