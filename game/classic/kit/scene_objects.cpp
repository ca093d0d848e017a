#include "game/classic/kit/scene_objects.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"

namespace classic {

engine::SceneObject* ObjectOf(const engine::Ref<engine::Animator>& animator) {
  return animator ? &animator->object() : nullptr;
}

engine::SceneObject* ParentOf(const engine::Ref<engine::Animator>& animator) {
  auto* parent = animator ? animator->transform().parent() : nullptr;
  return parent ? &parent->object() : nullptr;
}

void PlayOn(engine::SceneObject* object, std::string_view state) {
  auto* animator = object ? object->get_component<engine::Animator>() : nullptr;
  if (animator) animator->play(state);
}

}  // namespace classic
