#pragma once

#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "game/classic/jam/sorting/fruit.hpp"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace JamRecipe::Sorting {

// The jam jar: the sorted fruits ride it as its children into the stove
// scene, where it empties them into the colander and goes back.
class Jar : public engine::Script {
 public:
  static constexpr engine::Vector3 kOverColander{2.3F, 0.611F, -1};
  static constexpr engine::Vector3 kTipped{0, 0, 235};
  static constexpr engine::Vector3 kBack{0.665F, -0.085F, 0};

  // SavedJar reads as none once the jar is destroyed.
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<Jar> SavedJar;
  };
  static State& Statics();

  engine::Ref<engine::BoxCollider2D> touchBc2d;
  engine::Ref<engine::SceneObject> shadow;
  engine::Ref<engine::Collider2D> jarCollider;
  std::vector<engine::Ref<Fruit>> fruits;

  void AddFruit(Fruit& fruit);
  // The jar is a scene root, so it can be marked to survive the next load.
  void SaveOnLoad();
  void ActiveForTap();
  engine::Coroutine DropFruit(engine::Ref<engine::Transform> colander);
  engine::Coroutine MoveBack();
  void Destroy();
};

}  // namespace JamRecipe::Sorting
