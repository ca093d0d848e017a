#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "game/rolls/data/base_move_item.hpp"

// Stand-ins for the rice-roll items whose own work is still to come (the
// sauce bottle, the rice paddle and scoops, the rice grains, the knife and
// the plate): each has the operations the chain calls; once activated, the
// next press (not paused) on its collider finishes its step at once.
class StandInStep {
 public:
  // Turns the object's 2D collider on and waits for a press.
  void Arm(engine::SceneObject& object);
  // True once for the press that finishes the step (the collider goes off).
  bool Take(engine::SceneObject& object);
  bool Armed() const { return armed_; }

 private:
  bool armed_ = false;
};

class RiceManager : public BaseMoveItem {
 public:
  bool isActive = false;
  float timer = 0;

  void StartMixing(engine::Ref<engine::Transform> target, float time);
  void StopMixing() { isActive = false; }
};

class SauceScript : public engine::Script, public engine::PointerHandler {
 public:
  void Activate() { step.Arm(object()); }
  void on_pointer_down() override;
  StandInStep step;
};

class KitchenVanScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  // Spreading the rice on the nori (true) or mixing it in its plate (false).
  void Activate(bool onNori);
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  engine::tw::Tween EndMove() { return MoveBackItem(); }
  void on_pointer_down() override;
  StandInStep step;
  bool spreading = false;
};

class RiceInPlateScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  void Activate() { step.Arm(object()); }
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  void Hide() { object().set_active(false); }
  void on_pointer_down() override;
  StandInStep step;
};

namespace Roles {

class KnifeScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  void Activate() { step.Arm(object()); }
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  void on_pointer_down() override;
  StandInStep step;
};

}  // namespace Roles

class PlateScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  void Activate() { step.Arm(object()); }
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  engine::Vector3 GetPosition() const { return transform().position(); }
  void on_pointer_down() override;
  StandInStep step;
};
