#pragma once

#include "engine/core/script.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "game/shell/scenes/scenes.hpp"
#include "tween/callbacks.hpp"

namespace KWO {

// One dish button of the map, a world sprite with a 2D collider: a press on
// its collider starts the dish's first scene.
class DishOnClickController : public engine::Script, public engine::PointerHandler {
 public:
  static constexpr float kShowVolume = 0.5F;
  static constexpr float kMinPitch = 0.95F;
  static constexpr float kMaxPitch = 1.05F;

  Scenes _clickScene = Scenes::None;

  // Show: the "ikonka" blip at a slightly random pitch and a scale to 1 with
  // an out-back ease, then the callback. Hide: the button's running tweens
  // are dropped uncompleted and it shrinks to 0 with an in-back ease.
  void ShowBtn(bool show, float time, engine::tw::Callback callback = {});
  // The dish starts as a touch would start it.
  void StartDish();

  void on_pointer_down() override;
};

}  // namespace KWO
