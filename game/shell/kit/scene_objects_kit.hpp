#pragma once

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/render/particle_system.hpp"

namespace KWO {

// Marks its object to survive scene loads at creation.
class DontDestroyMe : public engine::Script {
 public:
  void awake() override;
};

// Switches a scene's listed objects together; activates them at creation.
class SceneGameobjectsDeactivator : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<SceneGameobjectsDeactivator> Instance;
  };

  std::vector<engine::Ref<engine::SceneObject>> _listGO;

  static engine::Ref<SceneGameobjectsDeactivator> Instance();
  void awake() override;
  void SetActiveAll(bool newState);
};

// Hides the skip canvas at creation and shows it `waitingTime` scaled
// seconds after the first frame.
class ActivatorSkipButtons : public engine::Script {
 public:
  engine::Ref<engine::SceneObject> skipCanvas;
  float waitingTime = 0;

  void awake() override;
  void start() override;
};

// Destroys its object in the first frame its sprite is seen by no camera.
class IsVisibleBubble : public engine::Script {
 public:
  void update() override;
};

// Destroys (at the end of the frame) whatever collides with its object.
class CollisionObjectDestroyer : public engine::Script, public engine::ContactReceiver2D {
 public:
  void on_collision_enter_2d(const engine::Collision2D& collision) override;
};

// Components scenes carry without behaviour of their own.
class TouchCollision : public engine::Script {
 public:
  engine::Ref<engine::ParticleSystem> ps;
};
class foo : public engine::Script {};
class Sorting : public engine::Script {};
class SortingLayerExposed : public engine::Script {};

}  // namespace KWO
