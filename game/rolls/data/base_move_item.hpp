#pragma once

#include <optional>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "tween/tween.hpp"

// A movable item of the rice-roll table: slides from its resting place to
// `moveTarget` when its step begins and back when the step is over. The
// moves are linear and carry no scene id.
class BaseMoveItem : public engine::Script {
 public:
  engine::Ref<engine::Transform> moveTarget;
  float timeToTarget = 1;
  float timeBack = 1;
  engine::Vector3 startPos;

  virtual engine::tw::Tween Movement(engine::Vector3 position, float time);
  // Remembers where it stands, then glides to the target's position as it is now.
  virtual engine::tw::Tween MoveToTarget();
  virtual engine::tw::Tween MoveBackItem();
  virtual void UpdateDragPos();

  // Where a drag returns the item: where its slide-in ended; until a slide-in
  // has ended, where it will end (the target's position), never the origin.
  engine::Vector3 StartDragPos() const;

 private:
  std::optional<engine::Vector3> startDragPos;
};
