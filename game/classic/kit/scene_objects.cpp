/*
 * Null-tolerant lookups from an animator to its object or parent, and checks that authored lists
 * are long enough to be indexed. A missing link yields null or no action, so callers can chain
 * these without testing each step.
 */
#include "game/classic/kit/scene_objects.hpp"

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"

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

bool ListLongEnough(std::string_view scene, std::string_view list, std::size_t size, std::size_t needed) {
  if (size >= needed) return true;
  engine::log_error(std::string(scene) + ": the list " + std::string(list) + " holds " + std::to_string(size) +
                    " entries, " + std::to_string(needed) + " needed");
  return false;
}

bool ListsLongEnough(std::string_view scene, std::initializer_list<ListNeed> lists) {
  bool valid = true;
  // The check stands left of && so that it runs even after a failure: with sizes 2 and 3 where 4
  // are needed, both errors are logged.
  for (const ListNeed& need : lists) valid = ListLongEnough(scene, need.list, need.size, need.needed) && valid;
  return valid;
}

}  // namespace classic
