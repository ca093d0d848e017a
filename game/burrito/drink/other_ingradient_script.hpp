#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/particle_system.hpp"
#include "game/burrito/drink/drink_types.hpp"
#include "game/burrito/scene/tutorial_events.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "skeleton/animation_state.hpp"

namespace Cooking {

// A further ingredient of the drink (salt, sugar, pepper): armed by the
// controller, one tap (not while paused) moves it over the pitcher, where it
// pours and goes back.
class OtherIngradientScript : public engine::Script,
                              public engine::PointerHandler,
                              public TutorialEvents<OtherIngradientScript> {
 public:
  Ingradients m_Type = Ingradients::Salt;
  engine::Ref<engine::ParticleSystem> m_ParticleSystem;
  bool isActive = false;
  engine::Vector3 m_StartPosition;
  float time = 0.5F;
  Skeleton m_Skeleton;
  engine::Ref<engine::BoxCollider2D> m_Collider;

  bool IsActive() const { return isActive; }

  void start() override;
  void on_enable() override;
  void on_disable() override;
  void on_pointer_down() override;

 private:
  void Arm() { isActive = true; }
  void Play(std::string_view animation);
  void Pour();
  void OnComplete(engine::skeleton::TrackEntry& entry);
  void Particles(bool on);
};

}  // namespace Cooking
