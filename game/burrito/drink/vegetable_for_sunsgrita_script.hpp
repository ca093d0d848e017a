/*
 * A tappable fruit that has to be armed with Activate first. The tap disarms it, marks it taken
 * and switches its collider off before asking SunsgritaController for the flight time; only once
 * the flight has been started does it raise OnClick.
 */
#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "game/burrito/drink/drink_types.hpp"
#include "game/burrito/scene/tutorial_events.hpp"
#include "service/core/events/safe_event.hpp"

namespace Cooking {

// A fruit of the drink: one tap (also while paused) while armed flies it into
// the father's hand, timed to his take event.
class VegetableForSunsgritaScript : public engine::Script,
                                    public engine::PointerHandler,
                                    public TutorialEvents<VegetableForSunsgritaScript> {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    KWO::SafeEvent<void(SunsgritaVegetables)> OnClick;
  };
  // One event for all fruits of the engine, so a listener subscribes once and tells them apart by
  // the type.
  static KWO::SafeEvent<void(SunsgritaVegetables)>& OnClick() {
    return engine::Engine::current().module_state<State>().OnClick;
  }

  SunsgritaVegetables m_Type = SunsgritaVegetables::Orange;
  engine::Ref<engine::SceneObject> m_Shadow;
  bool isActive = false;
  // Never cleared here, unlike isActive, which Disable also resets.
  bool isTaken = false;
  engine::Ref<engine::BoxCollider2D> m_BoxCollider;

  void Activate() { isActive = true; }
  void Disable() { isActive = false; }

  void start() override;
  void on_pointer_down() override;

 private:
  void FlyToHand(float duration);
};

}  // namespace Cooking
