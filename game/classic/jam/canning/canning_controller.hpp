#pragma once

#include <optional>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/delegate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/classic/jam/canning/canning_parts.hpp"
#include "game/classic/jam/gubbo.hpp"
#include "game/shell/tutorials/test_scaling.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace JamRecipe::Canning {

// The last jam scene: four taps fill the jars from the spoon, one at a
// time; four taps close the caps; then the jam goes to the eating scene.
class CanningController : public engine::Script {
 public:
  enum class Action { PourJam = 0, CloseJar = 1, None = 2 };

  engine::Ref<Gubbo> gubbo;
  engine::Ref<Spoon> spoon;
  std::vector<engine::Ref<KWO::TestScaling>> _listJars;
  std::vector<engine::Ref<KWO::TestScaling>> _listTopJars;

  Action currentAction = Action::None;
  bool isTapAllow = false;
  int counter = 0;

  void start() override;
  void on_enable() override;
  void on_disable() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);
  engine::Coroutine Begin();
  engine::Coroutine AddJamroutine(engine::Ref<Jar> jar);
  engine::Coroutine CloseJaroutine(engine::Ref<Cap> cap);
  engine::Coroutine Finish();

 private:
  void Run(engine::Coroutine routine);

  classic::TouchStarts touch_starts_;
};

}  // namespace JamRecipe::Canning
