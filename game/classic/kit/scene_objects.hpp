#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SceneObject;
}

// Small lookups of the dessert scenes over authored references that may be missing.
namespace classic {

// The animator's object, or null.
engine::SceneObject* ObjectOf(const engine::Ref<engine::Animator>& animator);
// The animator object's parent, or null.
engine::SceneObject* ParentOf(const engine::Ref<engine::Animator>& animator);
// Plays the state on the object's animator (nothing without one).
void PlayOn(engine::SceneObject* object, std::string_view state);
// An authored list the scene indexes by a counter holds enough entries; else
// one error naming the scene and the list.
bool ListLongEnough(std::string_view scene, std::string_view list, std::size_t size, std::size_t needed);

// One authored list and the entries its counter needs.
struct ListNeed {
  std::string_view list;
  std::size_t size;
  std::size_t needed;
};
// Every list holds enough entries; each short one logs its error.
bool ListsLongEnough(std::string_view scene, std::initializer_list<ListNeed> lists);

}  // namespace classic
