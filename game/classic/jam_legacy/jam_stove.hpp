#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/delegate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

// The older jam stove scene: one step at a time, from the jar over the tap,
// the colander and the bowl to the fire, the stirring and the clock.
class JamStove : public engine::Script {
 public:
  enum class Actions {
    Bank = 0, Valve = 1, Colander = 2, ValveEnd = 3, ColanderInBowl = 4, Sugar = 5,
    WaterInBowl = 6, Water = 7, Fire = 8, Drag = 9, Timer = 10, None = 11
  };
  static constexpr const char* kSceneName = "JamStove";

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<JamStove> Instance;
    Actions Action = Actions::Bank;
    int countSugar = 0;
    int countWater = 0;
    std::vector<engine::Ref<engine::SceneObject>> FruitList;
  };
  static State& Statics();
  static const char* StepName(Actions action);

  engine::Ref<engine::SceneObject> Water;
  engine::Ref<engine::SceneObject> Valve;
  engine::Ref<engine::SceneObject> Colander;
  engine::Ref<engine::SceneObject> ColanderUp;
  engine::Ref<engine::SceneObject> ColanderHelp;
  engine::Ref<engine::SceneObject> Sugar;
  engine::Ref<engine::SceneObject> Glass;
  engine::Ref<engine::SceneObject> Jug;
  engine::Ref<engine::SceneObject> WaterSizeBowl;
  std::shared_ptr<engine::Template> bubble;
  engine::Ref<engine::SceneObject> Spoon;
  engine::Ref<engine::SceneObject> Fire;
  engine::Ref<engine::SceneObject> Bowl;
  engine::Ref<engine::SceneObject> Hour;
  engine::Ref<engine::SceneObject> Minutes;
  engine::Ref<engine::SceneObject> Secund;
  engine::Ref<engine::SceneObject> TimerHour;
  engine::Ref<engine::SceneObject> BubblePop;
  engine::Ref<engine::Animator> SugarSpoon;

  engine::Ref<engine::SceneObject> Bank;
  bool InstBubble = false;
  bool startPos = false;
  bool colanderStart = false;
  bool fruitColander = false;
  bool IsBubble = false;
  bool colourChanged = false;
  bool shakeEnding = false;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);
  void OnStir(float angle);
  // The jar is empty: it goes back and the valve is next.
  void FruitBank();
  // The colander is empty: it goes back and the sugar is next.
  void FruitBowl();

 private:
  void Play(const char* clip);
  void Step(const engine::SceneObject& picked);
  void ShakeColander();
  void StopSpoon();
  void ChangeColour();
  engine::Coroutine Bubbles();
  engine::Coroutine RunTimer();

  classic::TouchStarts touch_starts_;
  std::optional<engine::Delegate<void(const engine::gestures::Drag&)>> drag_handler_;
  std::optional<engine::Delegate<void(const engine::gestures::Swipe&)>> swipe_handler_;
};

// On each fruit of the older jar: it joins the stove's list and, while a
// scene named "JamStove" is loaded, rides what it falls onto.
class JamStoveCollision : public engine::Script, public engine::ContactReceiver2D {
 public:
  void start() override;
  void on_collision_enter_2d(const engine::Collision2D& collision) override;
};
