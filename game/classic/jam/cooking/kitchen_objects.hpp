#pragma once

#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/event.hpp"
#include "engine/physics2d/body_2d.hpp"
#include "engine/physics2d/point_effector_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/jam/cooking/tap_target.hpp"
#include "game/classic/jam/sorting/fruit.hpp"
#include "game/shell/kit/bubbles.hpp"
#include "tween/tween.hpp"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

// The stove scene's kitchen objects, each tapped in its turn.
namespace JamRecipe::Cooking {

// The colander the jar empties into: shaken under the tap, then tipped
// over the saucepan.
class Colander : public TapTarget {
 public:
  static constexpr float kLow = -0.258F;
  static constexpr float kHigh = 0.268F;

  engine::Ref<engine::SceneObject> cover;
  engine::Ref<engine::SceneObject> bottomLow;
  engine::Ref<engine::SceneObject> bottomHigh;
  engine::Ref<engine::Body2D> rb2d;

  void awake() override;
  void OpenCover();
  void CloseCover();
  // Toggles between the low and the high shake position; in between it only plays its sound.
  void ThrowColander();
  engine::Coroutine DropToSaucepan(std::vector<engine::Ref<Sorting::Fruit>> fruits,
                                   engine::Ref<engine::Transform> saucepan);
};

// The water tap.
class Valve : public TapTarget {
 public:
  engine::Ref<engine::ParticleSystem> water;
  engine::Ref<engine::Transform> coldValve;
  bool isValveOpen = false;

  engine::tw::Tween Open();
  engine::tw::Tween Close();
};

// The sugar bowl and its spoon.
class Sugar : public TapTarget {
 public:
  engine::Ref<engine::Animator> animator;
  std::string sugarInBowl = "sugarinBowl";
  float sugarInBowlDelay = 0;

  void awake() override;
  float AddSugar();
};

// The jug that fills the glass twice.
class Jug : public TapTarget {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<Jug> instance;
  };
  static State& Statics();

  std::string waterinGlass = "waterinGlass";
  std::string waterinGlass2 = "waterinGlass2";
  engine::Event<> OnPourWater;
  int waterCounter = 2;
  engine::Ref<engine::Animator> animator;
  float waterPour = 0;
  float waterPour2 = 0;

  void awake() override;
  float PourWater();
  // The pour clips' event.
  void PlayWaterSound();
};

// The glass between the jug and the saucepan.
class Glass : public TapTarget {
 public:
  std::string waterbowl = "waterbowl";
  engine::Ref<engine::Animator> animator;
  bool isGlassFull = false;
  float waterDelay = 0;

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void AddWater();
  float PourWater();
  // The pour clip's event.
  void PlayWaterSound();

 private:
  std::optional<engine::Delegate<void()>> pour_handler_;
  engine::Ref<Jug> subscribed_to_;
};

// The saucepan: water, the move onto the fire and the stirring spoon.
class Saucepan : public TapTarget {
 public:
  static constexpr float kStirForce = -29;

  engine::Ref<KWO::BubbleController> bubbles;
  engine::Ref<engine::ParticleSystem> bubblePop;
  engine::Ref<engine::Animator> water;
  engine::Ref<engine::Animator> spoon;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::PointEffector2D> pointEffector2D;
  bool onFire = false;

  void awake() override;
  void AddWater();
  engine::tw::Tween MoveToFire();
  void StartSpoonStir();
  void SpoonStir(bool stir);
};

// The kitchen clock that runs while the jam boils.
class Timer : public engine::Script {
 public:
  engine::Ref<engine::Transform> hourArrow;
  engine::Ref<engine::Transform> minutesArrow;
  engine::Ref<engine::Transform> secondArrow;

  engine::Coroutine StartTimer();
};

}  // namespace JamRecipe::Cooking
