#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"

// Glides its object linearly to where `moveIntoPos` is, in `time` seconds,
// each time the object is switched on; then raises OnMoved.
class MoveWhenEnabled : public engine::Script {
 public:
  engine::Ref<engine::Transform> moveIntoPos;
  float time = 0.0F;
  engine::Event<> OnMoved;

  MoveWhenEnabled& Init(engine::Ref<engine::Transform> t, float time);
  void on_enable() override;
};
