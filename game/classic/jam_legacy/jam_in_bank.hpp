#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/delegate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

// The older jam canning scene: four jar taps, each filled by the spoon's
// clip (its events fill the jar and allow the next tap); then four caps.
class JamInBank : public engine::Script {
 public:
  static constexpr int kJars = 4;
  static constexpr const char* kCap = "крышка";
  static constexpr std::array<const char*, kJars> kJarNames = {"банка", "банка (1)", "банка (2)", "банка (3)"};
  static constexpr std::array<const char*, kJars> kSpoonClips = {"spoonJam", "spoonJam1", "spoonJam2", "spoonJam3"};
  static constexpr const char* kWaterSprite = "water (2)";

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<JamInBank> Instance;
  };
  static State& Statics();

  engine::Ref<engine::Animator> spoonAnimator;
  std::vector<engine::Ref<engine::SceneObject>> Bank;
  int CountBank = 0;
  int countUpBank = 0;
  int countClosedBank = 0;
  bool ActiveTap = true;
  std::array<bool, kJars> filled{};
  engine::Ref<engine::SceneObject> upBank;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);
  // The spoon's sprites move up (`raise`) or down by the amounts of the jar being filled.
  void ShiftSpoon(bool raise);

 private:
  classic::TouchStarts touch_starts_;
};
