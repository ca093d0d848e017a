#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/pointer/pointer_handler.hpp"

namespace engine::sandbox {

// Clicked, `target` (its own object when none) turns about z by `angle`
// degrees over `duration` seconds of scaled time, then back on the next click.
class TipOnClick : public Component, public PointerHandler {
 public:
  Ref<SceneObject> target;
  float angle = 180.0f;
  float duration = 1.0f;

  void on_pointer_click() override;
  void update() override;

 private:
  float target_ = 0.0f;  // degrees turned when done
  float turned_ = 0.0f;
};

}  // namespace engine::sandbox
