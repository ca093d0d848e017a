#pragma once

#include <optional>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/script.hpp"
#include "engine/data/event_binding.hpp"
#include "game/shell/map/dish_on_click_controller.hpp"
#include "game/shell/map/map_controller.hpp"

namespace KWO {

// After the map's opening the dish buttons pulse one after another in an
// order shuffled once per scene load; when the child has not chosen within
// `timerAutoClick` scaled seconds of the start, the pulsing stops (running
// pulses finish) and the button that pulsed last starts its dish as a touch
// would. A touch does not stop the timer: its later request is refused by
// the scene loader.
class SceneStartManager : public engine::Script {
 public:
  static constexpr float kPulseTime = 0.5F;
  static constexpr int kPulseLegs = 2;

  std::vector<engine::Ref<DishOnClickController>> scenesList;
  engine::Ref<MapController> mapController;
  float scale = 1;
  float timeBetweenPulsing = 1;
  float timerAutoClick = 15;

  engine::Ref<DishOnClickController> lastButton;
  engine::RoutineHandle pulsingButtons;
  engine::RoutineHandle timer;

  void StartPulsing();
  void StopTimer();
  void StartTimer();
  // One pulse: to (scale, scale, scale) and back, out-bounce.
  void Pulsing(engine::SceneObject& go) const;

  void start() override;
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Coroutine PulseAll();
  engine::Coroutine AutoClick();

  std::optional<engine::ListenerId> subscription_;
};

}  // namespace KWO
