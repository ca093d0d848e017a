#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics2d/contact_receiver_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"

namespace engine {
class Body2D;
class Engine;
}  // namespace engine

// The older sorting scene's pieces.

// On each dropped item: it lands in the dish; a pressed fruit hops into the
// jar, a pressed other only makes the mascot say so.
class JamMoveOutBasket : public engine::Script, public engine::PointerHandler {
 public:
  static constexpr float kHopOvershoot = 5;
  static constexpr int kRoachChance = 90;

  void start() override;
  void on_pointer_down() override;

 private:
  void Land();
  void HopIntoTheJar();
  engine::Ref<engine::Body2D> body_;
};

// The cockroach's run over the table.
class TarakanObj : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Vector3 pos;
  };
  static State& Statics();

  void TarakanMove();
};

// The cockroach: it announces itself when it first starts and leaves when pressed.
class KillTarakan : public engine::Script, public engine::PointerHandler {
 public:
  void start() override;
  void on_pointer_down() override;
};

// The bin: whatever touches it is destroyed, and the sorting controller checks its dish again.
class BinCollisionJam : public engine::Component, public engine::ContactReceiver2D {
 public:
  void on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) override;
  void on_collision_enter_2d(const engine::Collision2D& collision) override;

 private:
  void Take(const engine::Ref<engine::Collider2D>& other);
};

// The bin's button: tips the dish over the bin once only others lie in it.
class ButtonBin : public engine::Component, public engine::PointerHandler, public engine::ContactReceiver2D {
 public:
  bool IsActive = true;

  void on_pointer_down() override;
  void on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) override;
  void on_collision_enter_2d(const engine::Collision2D& collision) override;
};

// Marks the older jar; the last one to wake is the instance.
class bankScript : public engine::Component {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<bankScript> Instance;
  };
  static State& Statics();

  void awake() override;
};
